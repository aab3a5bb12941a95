#!/usr/bin/env bash
# Floods Mewlark's pointer interface on a private session bus, on a private X server where the
# session says it is KDE Plasma on Wayland (so that Mewlark serves the desktop side's calls), and
# prints: the calls a second served, how long a caller that keeps one call out (as the desktop side
# does) waits for a prompt answer after a flood, and Mewlark's peak memory (VmHWM) around an
# oversized call, with a caller served after it; and the CPU Mewlark takes while flooded.
#   MEWLARK_BINARY=build/src/qt/mewlark POINTER_FLOOD=build/bench/pointer_flood \
#       bench/pointer_flood.sh [calls a second, 10000] [seconds, 20] [megabytes, 61]
if [[ -z "${MEWLARK_PRIVATE_BUS:-}" ]]; then
    export MEWLARK_PRIVATE_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../tests/e2e/session.sh"
tool="${POINTER_FLOOD:?set POINTER_FLOOD to the built pointer_flood}"
rate="${1:-10000}"
seconds="${2:-20}"
megabytes="${3:-61}"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$mewlark_pid/stat"; }
peak() { awk '/^VmHWM/ {printf "%.0f MB", $2 / 1024}' "/proc/$mewlark_pid/status"; }
served_on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:io.github.mewlark.Mewlark 2>/dev/null |
        grep -q "boolean true"
}

start_x
fresh_home
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=6
start_mewlark
wait_for 20 "Mewlark did not take its name on the bus" served_on_bus
sleep 2

"$tool" served 10
# The single caller starts as the flood stops sending.
ticks=$(cpu_ticks)
"$tool" flood "$rate" "$seconds" &
flood_pid=$!
sleep "$seconds"
awk -v t=$(($(cpu_ticks) - ticks)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "Mewlark during the flood: %.1f %% of a core\n", 100 * t / hz / s }'
"$tool" single 300
wait "$flood_pid"
echo "VmHWM before the oversized call: $(peak)"
"$tool" oversized "$megabytes" || true
echo "VmHWM after it: $(peak)"
wait_for 20 "Mewlark did not take its name on the bus again" served_on_bus
"$tool" single 2
