#!/usr/bin/env bash
# Measures the CPU that a running Mewlark costs on a private 1920 x 1080 X server with openbox and
# xcompmgr, split into the app, the X server, the compositor and the window manager, in five
# phases: the pointer still with the pet sitting beside it, the pet asleep, the pointer moving in
# a circle with the pet chasing it, and a laser chase started from the tray menu with the pointer
# still ("laser") and circling ("laser-mv"). Prints the median of several runs, in % of one core.
#   MEWLARK_BINARY=build/src/qt/mewlark bench/cpu_usage.sh [seconds] [runs]
# With MEWLARK_BASELINE set to another build, both are measured turn about in the same run, so
# that a busy machine weighs on both alike.
source "$(dirname "$0")/../tests/e2e/session.sh"
seconds="${1:-20}"
runs="${2:-3}"
((seconds <= 20)) || fail "the two laser phases must fit in one 45-second game"
width=1920
height=1080
centre_x=$((width / 2))
centre_y=$((height / 2))
results="$shots/cpu.txt"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Runs a command and prints the CPU each process took meanwhile, in % of one core.
measure() {
    local phase="$1" label="$2" before=() after=() pid
    shift 2
    local watched=("$mewlark_pid" "${pids[0]}" "$compositor_pid" "$wm_pid")
    for pid in "${watched[@]}"; do before+=("$(cpu_ticks "$pid")"); done
    "$@"
    for pid in "${watched[@]}"; do after+=("$(cpu_ticks "$pid")"); done
    local line="$label $phase"
    for i in "${!watched[@]}"; do
        line+=" $(awk -v t="$((after[i] - before[i]))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
            'BEGIN { printf "%.2f", 100 * t / hz / s }')"
    done
    echo "$line" >>"$results"
}

still() { sleep "$seconds"; }
circling() {
    local end=$((SECONDS + seconds)) step=0
    while ((SECONDS < end)); do
        xdotool mousemove \
            "$(awk -v a="$step" -v x="$centre_x" 'BEGIN { printf "%d", x + 300 * cos(a / 20) }')" \
            "$(awk -v a="$step" -v y="$centre_y" 'BEGIN { printf "%d", y + 200 * sin(a / 20) }')"
        step=$((step + 1))
        sleep 0.05
    done
}

# One session: sitting, then asleep (the pet naps after 25 s of a still pointer), then chasing.
session() (
    local label="$1"
    mewlark="$2"
    pids=()
    trap cleanup EXIT
    start_x
    wm_pid="${pids[1]}"
    compositor_pid="${pids[2]}"
    rm -rf "$shots/home" "$shots/display"
    fresh_home
    start_tray
    xdotool mousemove "$centre_x" "$centre_y"
    start_mewlark
    sleep 4
    measure sitting "$label" still
    sleep 4
    measure asleep "$label" still
    measure chasing "$label" circling
    # Both laser phases fit in one 45-second game.
    xdotool mousemove "$centre_x" "$centre_y"
    open_menu
    xdotool key Down Down Return # "Play laser chase"
    sleep 1
    measure laser "$label" still
    measure laser-mv "$label" circling
)

: >"$results"
for _ in $(seq "$runs"); do
    [[ -n "${MEWLARK_BASELINE:-}" ]] && session before "$MEWLARK_BASELINE"
    session after "$mewlark"
done

# Median of the runs for every label, phase and process.
printf '%-7s %-8s %8s %8s %11s %15s\n' build phase app "X server" compositor "window manager"
for label in before after; do
    for phase in sitting asleep chasing laser laser-mv; do
        grep "^$label $phase " "$results" >/dev/null || continue
        row="$label $phase"
        for column in 3 4 5 6; do
            row+=" $(grep "^$label $phase " "$results" | awk -v c="$column" '{print $c}' |
                sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
        done
        printf '%-7s %-8s %8s %8s %11s %15s\n' $row
    done
done
