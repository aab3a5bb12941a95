#pragma once

#include <string_view>

namespace mewlark {

// True when MEWLARK_DEBUG is exactly "1"; read once at start-up.
bool debugLogEnabled();
void setDebugLogEnabled(bool enabled);
bool debugLogEnabledByEnvironment();

// Writes "[mewlark] " and the message to standard output when the debug log is on.
void dlog(std::string_view message);

} // namespace mewlark
