#!/usr/bin/env bash
# Measures the CPU that Mewlark and KWin take while the pet chases a circling pointer under
# headless KWin with XWayland: first by X11's reading alone (XWayland sees the pointer over
# Mewlark's own overlay), then with the KWin script telling Mewlark every move through D-Bus.
# Prints % of one core for each, median of several runs.
#   MEWLARK_BINARY=build/src/qt/mewlark MEWLARK_FAKE_POINTER=build/tests/kwin_fake_pointer \
#       bench/wayland_cpu.sh [seconds] [runs]
source "$(dirname "$0")/../tests/e2e/session.sh"
source "$(dirname "$0")/../tests/e2e/wayland_session.sh"
seconds="${1:-10}"
runs="${2:-3}"
script_source="$(dirname "$0")/../resources/desktop-side/kwin/mewlark-pointer"
results="$shots/cpu.txt"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
percent() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

# A circle of radius 300 x 200 around the middle, one point a frame, for the whole phase.
circle=()
for step in $(seq 0 $((seconds * 60))); do
    circle+=($(awk -v a="$step" 'BEGIN { printf "%d %d", 640 + 300 * cos(a / 20), 400 + 200 * sin(a / 20) }'))
done

measure() {
    local phase="$1" app kwin
    app=$(cpu_ticks "$mewlark_pid")
    kwin=$(cpu_ticks "$kwin_pid")
    kwin_pointer "${circle[@]}"
    echo "$phase $(percent $(($(cpu_ticks "$mewlark_pid") - app))) $(percent $(($(cpu_ticks "$kwin_pid") - kwin)))" >>"$results"
}

run() (
    pids=()
    trap cleanup EXIT
    rm -rf "$shots/home" "$shots/kwin"
    fresh_home
    start_kwin
    kwin_pointer 640 400
    start_mewlark
    sleep 4
    measure x11
    kpackagetool5 --type=KWin/Script --install "$script_source" >/dev/null
    kwriteconfig5 --file kwinrc --group Plugins --key mewlark-pointerEnabled --type bool true
    gdbus call --session --dest org.kde.KWin --object-path /Scripting --method \
        org.kde.kwin.Scripting.loadScript \
        "$XDG_DATA_HOME/kwin/scripts/mewlark-pointer/contents/code/main.js" mewlark-pointer >/dev/null
    gdbus call --session --dest org.kde.KWin --object-path /Scripting --method \
        org.kde.kwin.Scripting.start >/dev/null
    sleep 2
    measure desktop-side
)

: >"$results"
for _ in $(seq "$runs"); do run; done
printf '%-13s %6s %6s\n' path app kwin
for phase in x11 desktop-side; do
    printf '%-13s' "$phase"
    for column in 2 3; do
        printf ' %6s' "$(grep "^$phase " "$results" | awk -v c="$column" '{print $c}' | sort -g |
            awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
    done
    echo
done
