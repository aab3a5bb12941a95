#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests, a short fuzzing run and the end-to-end tests
# under a private X server, and those under headless KWin and GNOME Shell where they are installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh" --tests
"$here/build.sh"
"$here/fuzz.sh"
cd "$here/../build"
ctest --output-on-failure -j"$(nproc)" -LE wayland
# Only where the compositors are installed: their packages take too long to fetch on every run.
"$here/wayland_tests.sh"
