#!/usr/bin/env bash
# The end-to-end tests of Wayland sessions (ctest label "wayland"): Mewlark under headless KWin
# and GNOME Shell. They need the compositors and XWayland, which `setup.sh --wayland` installs;
# without XWayland this says so and runs nothing, and each test skips itself when its compositor
# is missing. Run after scripts/build.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/../build"
if ! command -v Xwayland >/dev/null; then
    echo "Wayland session tests skipped: XWayland is not installed (scripts/setup.sh --wayland)"
    exit 0
fi
ctest --output-on-failure -L wayland
