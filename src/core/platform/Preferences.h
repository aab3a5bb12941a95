#pragma once

#include <optional>
#include <string>

namespace mewlark {

// A per-user key/value store that persists by itself. A read gives nothing when the key is
// absent or holds a value of another type.
class Preferences {
  public:
    virtual ~Preferences() = default;
    virtual std::optional<double> number(const std::string& key) const = 0;
    virtual std::optional<bool> boolean(const std::string& key) const = 0;
    virtual std::optional<std::string> text(const std::string& key) const = 0;
    virtual void setNumber(const std::string& key, double value) = 0;
    virtual void setBoolean(const std::string& key, bool value) = 0;
    virtual void setText(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
};

} // namespace mewlark
