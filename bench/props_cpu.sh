#!/usr/bin/env bash
# CPU that Mewlark costs with its props window, on a private 1920 x 1080 X server with a window
# manager and a compositor: the app, the X server and the compositor, each in % of one core.
# Cases, measured in turn in every round so that a busy machine weighs on all alike; the median
# of the rounds is printed:
#   baseline     MEWLARK_BASELINE (optional: a build to compare with), pointer still
#   still        MEWLARK_BINARY, no props, pointer still
#   props+snow   MEWLARK_PROPS_DRIVER with six props and falling snow, pointer still
#   MEWLARK_BINARY=build/src/qt/mewlark MEWLARK_PROPS_DRIVER=build/src/qt/mewlark_props_driver \
#       bench/props_cpu.sh [seconds per measurement, 60] [rounds, 3]
source "$(dirname "$0")/../tests/e2e/session.sh"
driver="${MEWLARK_PROPS_DRIVER:?set MEWLARK_PROPS_DRIVER to the built props driver}"
seconds="${1:-60}"
rounds="${2:-3}"
width=1920
height=1080

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
percent() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Starts the case named $1; sets app_pid.
launch() {
    case "$1" in
    baseline) "$MEWLARK_BASELINE" >/dev/null 2>&1 & ;;
    still) "$mewlark" >/dev/null 2>&1 & ;;
    props+snow)
        "$driver" <"$shots/commands" >/dev/null 2>&1 &
        exec 6>"$shots/commands"
        printf '%s\n' "add poop 300 300" "add puddle 600 300" "add soil 900 300" \
            "add tree 1200 350" "add paperBits:festive 1500 300" "add glassTipped:right 1750 300" \
            "snow on" >&6
        ;;
    esac
    app_pid=$!
    for _ in $(seq 100); do
        xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    fail "$1 showed no window"
}

start_x
fresh_home
x_pid=${pids[0]}
compositor_pid=${pids[2]}
xdotool mousemove 960 500
cases=(still props+snow)
[[ -n "${MEWLARK_BASELINE:-}" ]] && cases=(baseline "${cases[@]}")
mkfifo "$shots/commands"
results="$shots/results"
: >"$results"
for round in $(seq "$rounds"); do
    for name in "${cases[@]}"; do
        launch "$name"
        sleep 5 # past the launch and the props' appear animations
        a=$(ticks "$app_pid") x=$(ticks "$x_pid") c=$(ticks "$compositor_pid")
        sleep "$seconds"
        echo "$name app $(percent $(($(ticks "$app_pid") - a)))" >>"$results"
        echo "$name xserver $(percent $(($(ticks "$x_pid") - x)))" >>"$results"
        echo "$name compositor $(percent $(($(ticks "$compositor_pid") - c)))" >>"$results"
        kill "$app_pid"
        wait "$app_pid" 2>/dev/null || true
        exec 6>&- # the driver's commands, if it was the driver
        sleep 1
    done
    echo "round $round done" >&2
done
printf '%-12s %8s %8s %11s   (%% of one core, median of %s x %s s)\n' case app xserver compositor "$rounds" "$seconds"
for name in "${cases[@]}"; do
    printf '%-12s' "$name"
    for part in app xserver compositor; do
        printf ' %8s' "$(awk -v n="$name" -v p="$part" '$1 == n && $2 == p { print $3 }' "$results" | median)"
    done
    echo
done
