/*
 * Turns the text of a pet.json into a PetInfo, stopping at the first fault and describing it in
 * `problem` if the caller passed one. decode parses the text, insists on an object, then takes
 * each key through readOptional, which checks the type before converting. Other keys are ignored.
 */
#include "packs/PetInfo.h"

#include "platform/TolerantJson.h"

namespace mewlark {

namespace {

using nlohmann::json;

// Reads an optional key: null or absent is fine, any other type than the wanted one is not and
// says so in `problem`.
template <typename T>
bool readOptional(const json& object, const char* key, bool (json::*isType)() const noexcept,
                  const char* wanted, std::optional<T>& out, std::string* problem) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    // get<T> throws on a mismatched type, so the check comes first. "sleepFacesLeft": "yes" ends
    // here with: "sleepFacesLeft" must be true or false.
    if (!((*it).*isType)()) {
        if (problem)
            *problem = std::string("\"") + key + "\" must be " + wanted;
        return false;
    }
    out = it->template get<T>();
    return true;
}

} // namespace

std::optional<PetInfo> PetInfo::decode(std::string_view text, std::string* problem) {
    json object = TolerantJson::parse(text, problem);
    if (object.is_discarded())
        return std::nullopt;
    // find on an array or a number just yields end(), which would be reported as a missing name.
    if (!object.is_object()) {
        if (problem)
            *problem = "not a JSON object";
        return std::nullopt;
    }
    PetInfo info;
    std::optional<std::string> name;
    if (!readOptional(object, "name", &json::is_string, "a text", name, problem))
        return std::nullopt;
    // A null name gets this far too, since readOptional accepts null.
    if (!name) {
        if (problem)
            *problem = "\"name\" is missing";
        return std::nullopt;
    }
    info.name = *name;
    if (!readOptional(object, "species", &json::is_string, "a text", info.species, problem) ||
        !readOptional(object, "pronoun", &json::is_string, "a text", info.pronoun, problem) ||
        !readOptional(object, "sleepFacesLeft", &json::is_boolean, "true or false",
                      info.sleepFacesLeft, problem))
        return std::nullopt;
    return info;
}

} // namespace mewlark
