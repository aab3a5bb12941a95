#!/usr/bin/env bash
# Fails where the core reads or changes the environment itself: the front end reads it once at
# start into LaunchOptions and hands that in.
#   no_environment.sh [the core's folder, src/core by default]
set -euo pipefail
core="${1:-$(dirname "$0")/../../src/core}"
if grep -rnE --include='*.h' --include='*.cpp' \
    '\b(secure_getenv|getenv|setenv|unsetenv|putenv|environ)\b' "$core"; then
    echo "the core reads no environment: take it from LaunchOptions"
    exit 1
fi
echo "the core reads no environment of its own"
