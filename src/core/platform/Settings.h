#pragma once

#include "platform/Preferences.h"

#include <optional>
#include <string>

namespace mewlark {

// The user's five preferences. Nothing is cached: every read asks the store, so a value written
// anywhere is seen at once everywhere.
class Settings {
  public:
    explicit Settings(Preferences& store) : d(store) {}

    static constexpr const char* sizeKey = "size";
    static constexpr const char* speedKey = "speed";
    static constexpr const char* soundKey = "sound";
    static constexpr const char* petIDKey = "petID";
    static constexpr const char* christmasKey = "christmas";

    static constexpr double defaultSize = 0.6;
    static constexpr double defaultSpeed = 1.0;
    // The range of size and speed. A hand-edited value far outside it, or one that is not a
    // positive finite number, would leave the pet invisible or gone off-screen for good.
    static constexpr double smallestFactor = 0.1;
    static constexpr double largestFactor = 5;

    double size() const { return factor(sizeKey, defaultSize, sizeReported_); }
    void setSize(double value) { d.setNumber(sizeKey, value); }

    double speed() const { return factor(speedKey, defaultSpeed, speedReported_); }
    void setSpeed(double value) { d.setNumber(speedKey, value); }

    bool sound() const { return d.boolean(soundKey).value_or(true); }
    void setSound(bool value) { d.setBoolean(soundKey, value); }

    std::optional<std::string> petID() const { return d.text(petIDKey); }
    void setPetID(const std::optional<std::string>& value);

    // Absent: follow the calendar. Present: the user's explicit choice.
    std::optional<bool> christmas() const { return d.boolean(christmasKey); }
    void setChristmas(std::optional<bool> value);

  private:
    // The stored factor, its default when it is not positive and finite, else held within the
    // range; a replaced value is told to the debug log once.
    double factor(const char* key, double fallback, bool& reported) const;

    Preferences& d;
    mutable bool sizeReported_ = false;
    mutable bool speedReported_ = false;
};

} // namespace mewlark
