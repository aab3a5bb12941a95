/*
 * Keeps preferences in a map for the life of the object, with nothing written to disk. The setters
 * store a typed value under its key, replacing whatever was there, even of another type, and the
 * readers share one typed lookup.
 */
#pragma once

#include "platform/Preferences.h"

#include <map>
#include <variant>

namespace mewlark::test {

class MemoryPreferences : public Preferences {
  public:
    using Value = std::variant<double, bool, std::string>;
    std::map<std::string, Value> values;

    std::optional<double> number(const std::string& key) const override { return get<double>(key); }
    std::optional<bool> boolean(const std::string& key) const override { return get<bool>(key); }
    std::optional<std::string> text(const std::string& key) const override {
        return get<std::string>(key);
    }
    void setNumber(const std::string& key, double value) override { values[key] = value; }
    void setBoolean(const std::string& key, bool value) override { values[key] = value; }
    void setText(const std::string& key, const std::string& value) override { values[key] = value; }
    void remove(const std::string& key) override { values.erase(key); }

  private:
    // Nothing is converted: a key set with setBoolean reads as absent through number(), just like
    // a key that was never set.
    template <typename T> std::optional<T> get(const std::string& key) const {
        auto it = values.find(key);
        if (it == values.end() || !std::holds_alternative<T>(it->second))
            return std::nullopt;
        return std::get<T>(it->second);
    }
};

} // namespace mewlark::test
