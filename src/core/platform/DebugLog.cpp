/*
 * Keeps one process-wide switch for debug output and turns arbitrary text into single log lines.
 * dlog checks the switch before doing any work, then passes the message through escapedForLog,
 * which walks it one UTF-8 sequence at a time. isPlainText makes the same walk with the same two
 * helpers, but stops at the first character that would be escaped.
 */
#include "platform/DebugLog.h"

#include <cstdio>
#include <string>

namespace mewlark {

namespace {
bool enabled = false;
}

bool debugLogEnabled() {
    return enabled;
}
void setDebugLogEnabled(bool on) {
    enabled = on;
}

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t sequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // Leads from 0x80 to 0xc1 give 0: up to 0xbf they are continuation bytes, and 0xc0 and 0xc1
    // could only begin overlong forms of ASCII. From 0xf5 on, the code point would lie beyond
    // U+10FFFF.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xc2 && lead < 0xe0 ? 2
                               : lead >= 0xe0 && lead < 0xf0 ? 3
                               : lead >= 0xf0 && lead < 0xf5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80)
            return 0;
    const auto second = static_cast<unsigned char>(text.size() > 1 ? text[1] : 0);
    // Overlong forms, surrogates and code points beyond U+10FFFF.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90))
        return 0;
    return length;
}

bool isControl(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return first < 0x20 || first == 0x7f;
    const auto second = static_cast<unsigned char>(character[1]);
    // C1 is U+0080 to U+009F, encoded as 0xc2 and a second byte below 0xa0: U+0085 is c2 85 and
    // counts, U+00A0 is c2 a0 and does not.
    return (first == 0xc2 && second < 0xa0) || character == "\u2028" || character == "\u2029";
}

} // namespace

std::string escapedForLog(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        // A malformed start gives up a single byte, so decoding resumes at the next one and the
        // loop always advances.
        const std::string_view character = text.substr(0, length ? length : 1);
        if (length && !isControl(character)) {
            result += character;
        } else {
            for (unsigned char byte : character) {
                // Room for the backslash, the x, two hex digits and the terminating zero.
                char escape[5];
                std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(byte));
                result += escape;
            }
        }
        text.remove_prefix(character.size());
    }
    return result;
}

bool isPlainText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        if (!length || isControl(text.substr(0, length)))
            return false;
        text.remove_prefix(length);
    }
    return true;
}

void dlog(std::string_view message) {
    if (!enabled)
        return;
    const std::string line = escapedForLog(message);
    std::fprintf(stdout, "[mewlark] %s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace mewlark
