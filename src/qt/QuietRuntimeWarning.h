#pragma once

namespace mewlark::qt {

// Qt's platform code looks for a Flatpak marker in the runtime folder as any application starts,
// and warns on standard error when XDG_RUNTIME_DIR is not set, as for a command run through ssh
// or su. Mewlark keeps its own files elsewhere then (RuntimeFolder): the warning would tell of a
// folder no one uses. Call before the application object is made.
void quietMissingRuntimeFolderWarning();

} // namespace mewlark::qt
