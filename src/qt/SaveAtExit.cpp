#include "SaveAtExit.h"

#include <cstdlib>
#include <utility>

namespace mewlark::qt {

namespace {

std::function<void()>& pendingSave() {
    static std::function<void()> save;
    return save;
}

void runPendingSave() {
    if (auto save = std::exchange(pendingSave(), nullptr))
        save();
}

} // namespace

SaveAtExit::SaveAtExit(std::function<void()> save) {
    // Made before the handler is registered, so it is still there when the handler runs.
    pendingSave() = std::move(save);
    static const bool registered = std::atexit(runPendingSave) == 0;
    (void)registered;
}

SaveAtExit::~SaveAtExit() {
    pendingSave() = nullptr;
}

} // namespace mewlark::qt
