#!/usr/bin/env bash
# CPU that Mewlark costs while the user moves another window, on a private 1920 x 1080 X server
# with openbox and xcompmgr: the app, and the X side (the X server, the compositor and the window
# manager together, also shown one by one), in % of one core, in two phases:
#   still   a terminal stands open, nothing moves, the pet rests
#   drag    the terminal is moved 60 times a second round a circle (xdotool, one process)
# A terminal moved with no Mewlark running at all is measured too ("none"), for what the move
# itself costs the X side. With MEWLARK_BASELINE set to another build, it is measured turn about
# with MEWLARK_BINARY in every round, so that a busy machine weighs on both alike; the median of
# the rounds is printed.
#   MEWLARK_BINARY=build/src/qt/mewlark [MEWLARK_BASELINE=...] bench/window_drag_cpu.sh [seconds] [rounds]
source "$(dirname "$0")/../tests/e2e/session.sh"
seconds="${1:-20}"
rounds="${2:-3}"
width=1920
height=1080
results="$shots/drag.txt"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
percent() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

still() { sleep "$seconds"; }
drag() { xdotool "$moves"; }

# Runs phase $2 of case $1 and records the CPU of the app ($app_pid, none for "none") and the X side.
measure() {
    local name="$1" phase="$2" watched=("$xserver_pid" "$compositor_pid" "$wm_pid") before=() i
    [[ -n "${app_pid:-}" ]] && watched+=("$app_pid")
    for i in "${!watched[@]}"; do before[i]=$(ticks "${watched[i]}"); done
    "$phase"
    local parts=(xserver compositor wm app) used side=0
    for i in "${!watched[@]}"; do
        used=$(($(ticks "${watched[i]}") - before[i]))
        ((i < 3)) && side=$((side + used))
        echo "$name $phase ${parts[i]} $(percent "$used")" >>"$results"
    done
    echo "$name $phase side $(percent "$side")" >>"$results"
}

start_x
fresh_home
wm_pid=${pids[1]}
xterm -geometry 80x24+700+400 2>/dev/null &
pids+=($!)
wait_for 20 "no terminal window" eval 'xdotool search --onlyvisible --class xterm >/dev/null'
# One xdotool reading its commands from a file: a move every 1/60 s for the phase, no process
# started per move.
moves="$shots/moves.xdo"
awk -v n=$((seconds * 60)) -v id="$(xdotool search --onlyvisible --class xterm | head -n 1)" 'BEGIN {
    for (i = 0; i < n; i++)
        printf "windowmove %s %d %d\nsleep 0.0166\n", id, 700 + 300 * cos(i / 30), 400 + 200 * sin(i / 30)
}' >"$moves"
xdotool mousemove 200 900
cases=(none after)
[[ -n "${MEWLARK_BASELINE:-}" ]] && cases=(none before after)
: >"$results"
for round in $(seq "$rounds"); do
    for name in "${cases[@]}"; do
        app_pid=""
        case "$name" in
        before) "$MEWLARK_BASELINE" >/dev/null 2>&1 & ;;
        after) "$mewlark" >/dev/null 2>&1 & ;;
        esac
        if [[ "$name" != none ]]; then
            app_pid=$!
            wait_for 20 "$name showed no window" eval 'xdotool search --onlyvisible --pid "$app_pid" >/dev/null'
            sleep 5 # past the launch: the pet settles beside the pointer
        fi
        measure "$name" still
        measure "$name" drag
        if [[ -n "$app_pid" ]]; then
            kill "$app_pid"
            wait "$app_pid" 2>/dev/null || true
        fi
        sleep 1
    done
    echo "round $round done" >&2
done

value() { awk -v n="$1" -v p="$2" -v w="$3" '$1 == n && $2 == p && $3 == w { print $4 }' "$results" | median; }
printf '%-7s %-6s %7s %7s %9s %11s %6s   (%% of one core, median of %s x %s s)\n' \
    case phase app "X side" "X server" compositor wm "$rounds" "$seconds"
for name in "${cases[@]}"; do
    for phase in still drag; do
        app=$(value "$name" "$phase" app)
        [[ "$name" == none ]] && app=-
        printf '%-7s %-6s %7s %7s %9s %11s %6s\n' "$name" "$phase" "$app" "$(value "$name" "$phase" side)" \
            "$(value "$name" "$phase" xserver)" "$(value "$name" "$phase" compositor)" \
            "$(value "$name" "$phase" wm)"
    done
done
echo "every measurement: $results"
