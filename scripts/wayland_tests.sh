#!/usr/bin/env bash
# The end-to-end tests of Wayland sessions (ctest label "wayland"): Mewlark under headless KWin.
# They need KWin and XWayland, which `setup.sh --wayland` installs; without them this says so and
# runs nothing. Run from the build folder after scripts/build.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/../build"
if ! command -v kwin_wayland >/dev/null || ! command -v Xwayland >/dev/null; then
    echo "Wayland session tests skipped: KWin with XWayland is not installed (scripts/setup.sh --wayland)"
    exit 0
fi
ctest --output-on-failure -L wayland
