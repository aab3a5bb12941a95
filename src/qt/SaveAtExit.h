#pragma once

#include <functional>

namespace mewlark::qt {

// Qt ends the process with exit(1) from inside the event loop when the X connection breaks (the
// session ended, XWayland restarted), so main never regains control. While one of these lives,
// such an exit still runs the save.
class SaveAtExit {
  public:
    explicit SaveAtExit(std::function<void()> save);
    ~SaveAtExit();
    SaveAtExit(const SaveAtExit&) = delete;
    SaveAtExit& operator=(const SaveAtExit&) = delete;
};

} // namespace mewlark::qt
