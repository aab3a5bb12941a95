#!/usr/bin/env bash
# Measures the CPU that a running Mewlark takes on a private X server with a compositor, and what
# it costs the X server and the compositor: with the pointer still, with the pointer moving
# about, and during a laser chase with the pointer still and moving. Prints % of one core.
#   MEWLARK_BINARY=build/src/qt/mewlark bench/cpu_usage.sh [seconds per phase, at most 20]
source "$(dirname "$0")/../tests/e2e/session.sh"
seconds="${1:-20}"
((seconds <= 20)) || fail "the two laser phases must fit in one 45-second game"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Runs a phase and prints what Mewlark, the X server and the compositor took meanwhile.
measure() {
    local name="$1" watched=("$mewlark_pid" "$xserver_pid" "$compositor_pid") before=() used=()
    shift
    local pid start end
    for pid in "${watched[@]}"; do before+=("$(ticks "$pid")"); done
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    for i in "${!watched[@]}"; do used+=($(($(ticks "${watched[$i]}") - before[i]))); done
    awk -v name="$name" -v app="${used[0]}" -v x="${used[1]}" -v comp="${used[2]}" \
        -v hz="$(getconf CLK_TCK)" -v start="$start" -v end="$end" \
        'BEGIN { f = 100 / hz / ((end - start) / 1e9); printf "%-24s app %5.1f   X server %5.1f   compositor %5.1f\n",
                 name, app * f, x * f, comp * f }'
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
start_tray
fresh_home
xdotool mousemove 640 400
start_mewlark
sleep 3
echo "% of one core:"
measure "pointer still" still
measure "pointer moving" moving

xdotool mousemove 640 400
open_menu
xdotool key Down Down Return # "Play laser chase"
sleep 1
measure "laser, pointer still" still
measure "laser, pointer moving" moving
