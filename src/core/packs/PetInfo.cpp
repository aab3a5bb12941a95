#include "packs/PetInfo.h"

#include <nlohmann/json.hpp>

namespace mewlark {

namespace {

using nlohmann::json;

// Reads an optional key: null or absent is fine, any other type than the wanted one is not.
template <typename T, typename IsType>
bool readOptional(const json& object, const char* key, IsType isType, std::optional<T>& out) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!isType(*it))
        return false;
    out = it->template get<T>();
    return true;
}

bool isString(const json& value) {
    return value.is_string();
}
bool isBoolean(const json& value) {
    return value.is_boolean();
}

} // namespace

std::optional<PetInfo> PetInfo::decode(std::string_view text) {
    json object = json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return std::nullopt;
    PetInfo info;
    std::optional<std::string> name;
    if (!readOptional(object, "name", isString, name) || !name)
        return std::nullopt;
    info.name = *name;
    if (!readOptional(object, "species", isString, info.species) ||
        !readOptional(object, "pronoun", isString, info.pronoun) ||
        !readOptional(object, "sleepFacesLeft", isBoolean, info.sleepFacesLeft))
        return std::nullopt;
    return info;
}

} // namespace mewlark
