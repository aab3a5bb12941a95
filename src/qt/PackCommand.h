#pragma once

#include "app/CommandLine.h"

namespace mewlark::qt {

// Runs one of the pet authors' commands, with no display needed; returns the exit status.
int runPackCommand(int argc, char* argv[], const CommandLine::Request& request);

} // namespace mewlark::qt
