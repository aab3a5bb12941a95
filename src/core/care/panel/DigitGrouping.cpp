#include "care/panel/DigitGrouping.h"

#include <sstream>
#include <stdexcept>

namespace mewlark {

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

std::locale userLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string groupDigits(std::int64_t number, const std::locale& locale) {
    // Wide characters, because some locales separate with a character that is more than one
    // byte in UTF-8 (a narrow no-break space in French).
    std::wostringstream wide;
    wide.imbue(locale);
    wide << number;
    std::string out;
    for (wchar_t c : wide.str())
        appendUtf8(out, char32_t(c));
    return out;
}

} // namespace mewlark
