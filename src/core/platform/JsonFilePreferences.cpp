/*
 * Holds the settings as one JSON object and answers typed reads from memory, touching the file
 * only on opening and on changes. Each getter looks its key up through `find` and checks the type
 * before converting; each setter goes through `set`, which updates memory and then writes the
 * whole object out. `values_` stays an object throughout, which the keyed access relies on.
 */
#include "platform/JsonFilePreferences.h"

#include "platform/Files.h"
#include "platform/TolerantJson.h"

namespace mewlark {

namespace {
constexpr std::uintmax_t maxSettingsBytes = 1u << 20;
}

JsonFilePreferences::JsonFilePreferences(std::filesystem::path file) : file_(std::move(file)) {
    const std::string name = file_.filename().string();
    Files::removeLeftoverTemporaries(file_.parent_path(),
                                     [&](std::string_view target) { return target == name; });
    if (auto text = Files::readText(file_, maxSettingsBytes)) {
        auto parsed = TolerantJson::parse(*text);
        // Valid JSON of another kind, such as an array, is dropped too, because indexing it by a
        // string key would throw.
        if (!parsed.is_discarded() && parsed.is_object())
            values_ = std::move(parsed);
    }
}

// The pointer leads into `values_` and must not be kept across a change to it.
const nlohmann::json* JsonFilePreferences::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

std::optional<double> JsonFilePreferences::number(const std::string& key) const {
    const auto* value = find(key);
    // Whole numbers count too: a stored 2 reads as 2.0.
    if (!value || !value->is_number())
        return std::nullopt;
    return value->get<double>();
}

std::optional<bool> JsonFilePreferences::boolean(const std::string& key) const {
    const auto* value = find(key);
    if (!value || !value->is_boolean())
        return std::nullopt;
    return value->get<bool>();
}

std::optional<std::string> JsonFilePreferences::text(const std::string& key) const {
    const auto* value = find(key);
    if (!value || !value->is_string())
        return std::nullopt;
    return value->get<std::string>();
}

void JsonFilePreferences::setNumber(const std::string& key, double value) {
    set(key, value);
}
void JsonFilePreferences::setBoolean(const std::string& key, bool value) {
    set(key, value);
}
void JsonFilePreferences::setText(const std::string& key, const std::string& value) {
    set(key, value);
}

void JsonFilePreferences::remove(const std::string& key) {
    // Erasing an absent key does nothing, yet the file is still rewritten.
    values_.erase(key);
    writeThrough();
}

void JsonFilePreferences::set(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
    writeThrough();
}

void JsonFilePreferences::writeThrough() {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    // Invalid UTF-8 in a text value is replaced rather than thrown about.
    Files::writeAtomically(
        file_, values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

} // namespace mewlark
