/*
 * Parses in two passes: the text is first copied with overflowing numbers turned into null, then
 * nlohmann's throwing parser reads the copy. Its exceptions are caught here and become a discarded
 * value. The copy keeps every newline, so a line number counted in it also holds for the caller's
 * text.
 */
#include "platform/TolerantJson.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace mewlark::TolerantJson {

namespace {

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The C locale's reading: the user's locale may take the comma as its decimal point.
bool overflows(const std::string& number) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // 1e400 comes back as infinity; 1e-400 comes back as zero or a tiny finite value and is kept.
    return !std::isfinite(strtod_l(number.c_str(), nullptr, cLocale));
}

// Copies the text, replacing each number outside strings that overflows a double by null.
std::string withOverflowsAsNull(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            result += c;
            // The character after a backslash is copied unseen, so an escaped quote does not end
            // the string.
            if (c == '\\' && i + 1 < text.size())
                result += text[++i];
            else if (c == '"')
                inString = false;
            ++i;
        } else if (c == '"') {
            inString = true;
            result += c;
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            // Takes the whole run, so that 1e400 is judged as one number. A malformed run such as
            // 1-2 is copied unchanged for the parser to reject.
            while (end < text.size() && isNumberCharacter(text[end]))
                ++end;
            std::string number(text.substr(i, end - i));
            result += overflows(number) ? "null" : number;
            i = end;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

} // namespace

nlohmann::json parse(std::string_view text, std::string* error) {
    const std::string tolerated = withOverflowsAsNull(text);
    try {
        return nlohmann::json::parse(tolerated);
    } catch (const nlohmann::json::parse_error& failure) {
        // `byte` counts from 1 and points at the last character read.
        const std::size_t before = std::min<std::size_t>(failure.byte, tolerated.size());
        // The last character read is left out of the count: when it is itself a newline, the error
        // belongs to the line it ends.
        const auto line =
            1 + std::count(tolerated.begin(),
                           tolerated.begin() + std::ptrdiff_t(before > 0 ? before - 1 : 0), '\n');
        if (error)
            *error = "syntax error at line " + std::to_string(line);
    } catch (const nlohmann::json::exception&) {
        if (error)
            *error = "not valid JSON";
    }
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

} // namespace mewlark::TolerantJson
