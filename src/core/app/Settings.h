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

    double size() const { return d.number(sizeKey).value_or(0.6); }
    void setSize(double value) { d.setNumber(sizeKey, value); }

    double speed() const { return d.number(speedKey).value_or(1.0); }
    void setSpeed(double value) { d.setNumber(speedKey, value); }

    bool sound() const { return d.boolean(soundKey).value_or(true); }
    void setSound(bool value) { d.setBoolean(soundKey, value); }

    std::optional<std::string> petID() const { return d.text(petIDKey); }
    void setPetID(const std::optional<std::string>& value);

    // Absent: follow the calendar. Present: the user's explicit choice.
    std::optional<bool> christmas() const { return d.boolean(christmasKey); }
    void setChristmas(std::optional<bool> value);

  private:
    Preferences& d;
};

} // namespace mewlark
