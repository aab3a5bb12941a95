#pragma once

#include "platform/Preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace mewlark {

// Preferences kept as one JSON object in memory and written through to a file on every change.
// A missing, unreadable or corrupt file starts empty; a failed write keeps the value in memory
// and the file is brought up to date by the next successful write. Temporary files that killed
// writes left beside the file are removed when the store is opened.
class JsonFilePreferences : public Preferences {
  public:
    explicit JsonFilePreferences(std::filesystem::path file);

    std::optional<double> number(const std::string& key) const override;
    std::optional<bool> boolean(const std::string& key) const override;
    std::optional<std::string> text(const std::string& key) const override;
    void setNumber(const std::string& key, double value) override;
    void setBoolean(const std::string& key, bool value) override;
    void setText(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;

  private:
    void set(const std::string& key, nlohmann::json value);
    void writeThrough();
    const nlohmann::json* find(const std::string& key) const;

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

} // namespace mewlark
