/*
 * Prints optional diagnostic lines behind one process-wide switch that starts off; reading the
 * environment does not flip it, so the result must be passed to setDebugLogEnabled.
 */
#include "app/DebugLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mewlark {

namespace {
bool enabled = false;
}

bool debugLogEnabled() {
    return enabled;
}
void setDebugLogEnabled(bool on) {
    enabled = on;
}

bool debugLogEnabledByEnvironment() {
    const char* value = std::getenv("MEWLARK_DEBUG");
    return value && std::strcmp(value, "1") == 0;
}

void dlog(std::string_view message) {
    if (!enabled)
        return;
    std::fprintf(stdout, "[mewlark] %.*s\n", int(message.size()), message.data());
    std::fflush(stdout);
}

} // namespace mewlark
