#!/usr/bin/env bash
# Started with no display at all (over ssh, from cron), or with one that does not answer,
# Mewlark says so in one line and exits with status 1 instead of aborting.
set -euo pipefail
mewlark="${MEWLARK_BINARY:?set MEWLARK_BINARY to the built mewlark}"
work="$(mktemp -d /tmp/mewlark-nodisplay-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
expected="mewlark: no X11 display; Mewlark needs a desktop session (X11 or XWayland)"

check() {
    local what="$1" status output
    shift
    set +e
    output="$(cd "$work" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$mewlark" 2>&1)"
    status=$?
    set -e
    echo "$what: status $status, said: $output"
    ((status == 1)) || { echo "FAIL: $what: exit status $status"; exit 1; }
    [[ "$output" == "$expected" ]] || { echo "FAIL: $what: said $output"; exit 1; }
    [[ -z "$(ls "$work" | grep -i core)" ]] || { echo "FAIL: $what: dumped core"; exit 1; }
}

check "no DISPLAY" -u DISPLAY
check "a display nobody serves" DISPLAY=:9999
echo ok
