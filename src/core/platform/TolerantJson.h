#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace mewlark::TolerantJson {

// Parses hand-editable JSON (settings, care files, pet.json). A number too large for a double,
// such as 1e400, reads as null, so it spoils only its own key instead of the whole document.
// A text that is not JSON gives a discarded value, as nlohmann's non-throwing parse does, and
// says where it went wrong in `error` ("syntax error at line 3").
nlohmann::json parse(std::string_view text, std::string* error = nullptr);

} // namespace mewlark::TolerantJson
