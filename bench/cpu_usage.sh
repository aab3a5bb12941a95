#!/usr/bin/env bash
# Measures the CPU that a running Mewlark costs on a private 1920 x 1080 X server with openbox and
# xcompmgr, for the app and for the X side (the X server, the compositor and the window manager
# together, also shown one by one), in every phase of a session:
#   sitting    the pointer still, the pet sitting beside it
#   asleep     the pointer still long enough for a nap
#   chasing    the pointer moving in a circle, the pet chasing it
#   laser      a laser chase started from the tray menu, the pointer still
#   laser-mv   the same game, the pointer circling
#   mischief   a scene asked for from the menu (a tail chase: the same in every run)
#   care       the care panel open
#   snow       the Christmas decorations switched on, snow falling, the pet resting
# Prints the median of several runs, in % of one core. A pet left alone by a still pointer may start
# mischief of its own (by chance, 18 s into the stillness), which costs as much again as the phase
# itself: a run of a phase in which that happened is left out of the median and counted apart.
#   MEWLARK_BINARY=build/src/qt/mewlark bench/cpu_usage.sh [seconds] [runs]
# With MEWLARK_BASELINE set to another build, both are measured turn about in the same run, so
# that a busy machine weighs on both alike.
source "$(dirname "$0")/../tests/e2e/session.sh"
source "$(dirname "$0")/../tests/e2e/menu.sh"
seconds="${1:-20}"
runs="${2:-3}"
((seconds <= 20)) || fail "the two laser phases must fit in one 45-second game"
width=1920
height=1080
centre_x=$((width / 2))
centre_y=$((height / 2))
results="$shots/cpu.txt"
phases=(sitting asleep chasing laser laser-mv mischief care snow)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Runs a command and prints the CPU each process took meanwhile, in % of one core.
measure() {
    local phase="$1" label="$2" before=() after=() pid
    shift 2
    local watched=("$mewlark_pid" "$xserver_pid" "$compositor_pid" "$wm_pid") logged
    for pid in "${watched[@]}"; do before+=("$(cpu_ticks "$pid")"); done
    logged=$(wc -l <"$shots/mewlark.log")
    "$@"
    for pid in "${watched[@]}"; do after+=("$(cpu_ticks "$pid")"); done
    local line="$label $phase"
    for i in "${!watched[@]}"; do
        line+=" $(awk -v t="$((after[i] - before[i]))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
            'BEGIN { printf "%.2f", 100 * t / hz / s }')"
    done
    # Scenes asked for are under way before a phase starts.
    if tail -n +$((logged + 1)) "$shots/mewlark.log" | grep -q "^\[mewlark\] mischief: "; then
        echo "$line" >>"$results.own-mischief"
    else
        echo "$line" >>"$results"
    fi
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

# Chooses a top-level entry of the tray menu, found by its title in what the debug log says the
# menu showed.
choose_from_tray() {
    local before tries
    before=$(menus_opened)
    # A click on the icon right after a scene can go unanswered: click again.
    for tries in 1 2 3; do
        open_tray_menu
        wait_until eval '(($(menus_opened) > before))' && break
        ((tries < 3)) || fail "the tray menu did not open"
    done
    menu=$(grep "menu opened" "$shots/mewlark.log" | tail -1 | sed 's/^.*menu opened: //')
    choose "$1"
}

# One session with every phase in turn.
session() (
    local label="$1"
    mewlark="$2"
    pids=()
    trap cleanup EXIT
    start_x
    wm_pid="${pids[1]}"
    rm -rf "$shots/home" "$shots/display"
    fresh_home
    # The cat, whose decorations can be switched on from the menu.
    echo '{"petID": "cat", "christmas": false}' >"$XDG_CONFIG_HOME/Mewlark/settings.json"
    mkdir -p "$XDG_DATA_HOME/Mewlark"
    echo '{"unlocked": ["seasonal"]}' >"$XDG_DATA_HOME/Mewlark/care-cat.json"
    start_tray
    xdotool mousemove "$centre_x" "$centre_y"
    # The debug log tells what the menu shows; the scene it stages a second in is the tail chase
    # the mischief phase asks for again.
    MEWLARK_DEBUG=1 MEWLARK_MISCHIEF=tailChase start_mewlark
    wait_for_log "finished: tailChase · props now: []" 30 || fail "the launch's scene did not end"
    sleep 4
    measure sitting "$label" still
    sleep 4 # the pet naps after 25 s of a still pointer
    measure asleep "$label" still
    measure chasing "$label" circling
    # Both laser phases fit in one 45-second game.
    xdotool mousemove "$centre_x" "$centre_y"
    choose_from_tray "Play laser chase"
    sleep 1
    measure laser "$label" still
    measure laser-mv "$label" circling
    xdotool mousemove "$centre_x" "$centre_y"
    sleep $((48 - 2 * seconds)) # till the game is over
    mark_log
    choose_from_tray "Get up to mischief"
    wait_for_log "mischief: tailChase" 10 || fail "no mischief from the menu"
    measure mischief "$label" still
    choose_from_tray "Care for Mochi…"
    sleep 1
    measure care "$label" still
    xdotool key Escape
    sleep 1
    choose_from_tray "Christmas decorations"
    sleep 3 # the tree goes up, the pet settles
    measure snow "$label" still
)

: >"$results"
: >"$results.own-mischief"
for _ in $(seq "$runs"); do
    [[ -n "${MEWLARK_BASELINE:-}" ]] && session before "$MEWLARK_BASELINE"
    session after "$mewlark"
done

# The median of the runs for one label, phase and column of the results.
median() {
    awk -v l="$1" -v p="$2" -v c="$3" '$1 == l && $2 == p { print $c }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'
}
# The X side of every run: the X server, the compositor and the window manager together.
awk '{ printf "%s %s %s %.2f\n", $1, $2, $3, $4 + $5 + $6 }' "$results" >"$results.side"

echo "% of one core, median of $runs runs of $seconds s"
printf '%-9s %-7s %7s %7s %9s %11s %8s\n' phase build app "X side" "X server" compositor "wm"
for phase in "${phases[@]}"; do
    for label in before after; do
        grep -q "^$label $phase " "$results" || continue
        printf '%-9s %-7s %7s %7s %9s %11s %8s\n' "$phase" "$label" "$(median "$label" "$phase" 3)" \
            "$(results="$results.side" median "$label" "$phase" 4)" "$(median "$label" "$phase" 4)" \
            "$(median "$label" "$phase" 5)" "$(median "$label" "$phase" 6)"
    done
done
if [[ -s "$results.own-mischief" ]]; then
    echo "runs left out, the pet having started mischief of its own:"
    awk '{ print "  " $1, $2 }' "$results.own-mischief" | sort | uniq -c
fi
echo "every run: $results (left out: $results.own-mischief)"
