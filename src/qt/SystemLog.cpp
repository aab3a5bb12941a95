/*
 * Writes a line to standard error and then syslog, keeping its percent signs literal.
 */
#include "SystemLog.h"

#include <cstdio>
#include <syslog.h>

namespace mewlark::qt {

void writeSystemLog(const std::string& line) {
    std::fprintf(stderr, "mewlark: %s\n", line.c_str());
    syslog(LOG_NOTICE, "%s", line.c_str());
}

} // namespace mewlark::qt
