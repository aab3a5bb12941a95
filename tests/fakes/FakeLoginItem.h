/*
 * Keeps the login item's state in a flag, so tests can switch it on and off or have the switch
 * fail.
 */
#pragma once

#include "platform/LoginItem.h"

namespace mewlark::test {

class FakeLoginItem : public LoginItem {
  public:
    bool on = false;
    std::optional<std::string> failure; // what the next change reports, if it fails

    bool enabled() const override { return on; }
    std::filesystem::path folder() const override { return "/home/u/.config/autostart"; }
    std::optional<std::string> enable() override { return change(true); }
    std::optional<std::string> disable() override { return change(false); }

  private:
    std::optional<std::string> change(bool wanted) {
        // A failed change leaves the state as it was, and failure stays set until the test clears
        // it.
        if (!failure)
            on = wanted;
        return failure;
    }
};

} // namespace mewlark::test
