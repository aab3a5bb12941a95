#pragma once

#include "platform/PointerHelper.h"

namespace mewlark::test {

// Offers nothing unless a test gives it a desktop side.
class FakePointerHelper : public PointerHelper {
  public:
    std::optional<DesktopSide> side;
    bool on = false;
    bool old = false;                   // installed by another version
    std::optional<std::string> failure; // what the next change reports, if it fails

    const DesktopSide* offered() const override { return side ? &*side : nullptr; }
    bool installed() const override { return on; }
    bool outdated() const override { return on && old; }
    std::optional<std::string> install() override { return change(true); }
    std::optional<std::string> remove() override { return change(false); }

  private:
    std::optional<std::string> change(bool wanted) {
        if (!failure) {
            on = wanted;
            old = false;
        }
        return failure;
    }
};

} // namespace mewlark::test
