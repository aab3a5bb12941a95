#!/usr/bin/env bash
# Measures the CPU that a running Mewlark takes on a private X server with a compositor:
# with the pointer still, and with the pointer moving about. Prints % of one core.
#   MEWLARK_BINARY=build/src/qt/mewlark bench/cpu_usage.sh [seconds]
source "$(dirname "$0")/../tests/e2e/session.sh"
seconds="${1:-20}"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$mewlark_pid/stat"; }
measure() {
    local before after
    before=$(cpu_ticks)
    "$@"
    after=$(cpu_ticks)
    awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
        'BEGIN { printf "%.1f", 100 * t / hz / s }'
}
still() { sleep "$seconds"; }
moving() {
    local end=$((SECONDS + seconds)) angle=0
    while ((SECONDS < end)); do
        xdotool mousemove $((640 + (angle % 400) - 200)) $((400 + (angle * 7 % 200) - 100))
        angle=$((angle + 9))
        sleep 0.05
    done
}

start_x
fresh_home
xdotool mousemove 640 400
start_mewlark
sleep 3
echo "pointer still:  $(measure still) % of one core"
echo "pointer moving: $(measure moving) % of one core"
