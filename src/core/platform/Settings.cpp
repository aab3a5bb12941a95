/*
 * Reads factors through a check that corrects them for the caller but leaves the store as it is,
 * and writes optional choices by setting or removing their key.
 */
#include "platform/Settings.h"

#include "platform/DebugLog.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace mewlark {

double Settings::factor(const char* key, double fallback, bool& reported) const {
    const std::optional<double> stored = d.number(key);
    if (!stored)
        return fallback;
    double value = *stored;
    // Tested before clamping, so that -1 yields the default, while 7 is merely held to 5.
    if (!std::isfinite(value) || value <= 0)
        value = fallback;
    value = std::clamp(value, smallestFactor, largestFactor);
    if (value != *stored && !reported) {
        reported = true;
        std::ostringstream line;
        line << "settings: " << key << " " << *stored << " is out of range; using " << value;
        dlog(line.str());
    }
    return value;
}

void Settings::setPetID(const std::optional<std::string>& value) {
    if (value)
        d.setText(petIDKey, *value);
    else
        d.remove(petIDKey);
}

void Settings::setChristmas(std::optional<bool> value) {
    if (value)
        d.setBoolean(christmasKey, *value);
    else
        d.remove(christmasKey);
}

} // namespace mewlark
