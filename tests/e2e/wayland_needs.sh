#!/usr/bin/env bash
# Says what the Wayland session tests of a desktop (kde or gnome) lack on this machine, and exits
# non-zero, or says nothing and exits 0 when they can run: every package that
# `scripts/setup.sh --wayland` installs for them, and for GNOME its settings schemas, without
# which a half-installed GNOME Shell cannot start.
set -euo pipefail
desktop="$1"
missing=$("$(dirname "$0")/../../scripts/setup.sh" --missing "$desktop")
if [[ -n "$missing" ]]; then
    echo "not installed: $missing (scripts/setup.sh --wayland)"
    exit 1
fi
if [[ "$desktop" == gnome ]]; then
    schemas=$(gsettings list-schemas)
    for schema in org.gnome.mutter org.gnome.shell org.gnome.desktop.interface; do
        grep -qx "$schema" <<<"$schemas" || { echo "the settings schema $schema is missing"; exit 1; }
    done
fi
