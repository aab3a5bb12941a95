#!/usr/bin/env bash
# The end-to-end tests of Wayland sessions (ctest label "wayland"): Mewlark under headless KWin
# and GNOME Shell. Each desktop's tests run only where everything they need is installed (what
# `setup.sh --wayland` installs for it, and GNOME's settings schemas); this says which were
# skipped and why. Run after scripts/build.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
needs="$here/../tests/e2e/wayland_needs.sh"
cd "$here/../build"
ready=()
for desktop in kde gnome; do
    if reason=$(bash "$needs" "$desktop"); then
        ready+=("$desktop")
    else
        echo "Wayland session tests of $desktop skipped: $reason"
    fi
done
((${#ready[@]})) || exit 0
# KDE's tests are e2e.wayland.kde*, GNOME's e2e.wayland.gnome.
ctest --output-on-failure -L wayland -R "e2e\.wayland\.($(IFS='|'; echo "${ready[*]}"))"
