/*
 * Writes the two preferences that may be absent: an empty optional removes the key instead of
 * storing a value.
 */
#include "app/Settings.h"

namespace mewlark {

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
