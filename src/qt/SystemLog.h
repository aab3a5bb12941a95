#pragma once

#include <string>

namespace mewlark::qt {

// One line to standard error and to syslog (the journal); safe from any thread.
void writeSystemLog(const std::string& line);

} // namespace mewlark::qt
