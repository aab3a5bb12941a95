#!/usr/bin/env bash
# Measures the CPU that Mewlark, KWin and XWayland take while the pet chases a circling pointer
# under headless KWin, moved at a mouse's rate: first by X11's reading alone, over a maximized X11
# window so that XWayland sees the pointer everywhere; then with the KWin script telling Mewlark
# where the pointer is through D-Bus, over a maximized native Wayland window, where X11 sees
# nothing. Prints % of one core for each, median of several runs.
#   MEWLARK_BINARY=build/src/qt/mewlark MEWLARK_FAKE_POINTER=build/tests/kwin_fake_pointer \
#       bench/wayland_cpu.sh [seconds] [runs] [moves a second]
source "$(dirname "$0")/../tests/e2e/session.sh"
source "$(dirname "$0")/../tests/e2e/wayland_session.sh"
seconds="${1:-10}"
runs="${2:-3}"
rate="${3:-125}"
script_source="$(dirname "$0")/../resources/desktop-side/kwin/mewlark-pointer"
window_source="$(dirname "$0")/../tests/e2e/driver/wayland_window.py"
results="$shots/cpu.txt"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
percent() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

# A circle of radius 300 x 200 around the middle, one turn in 2 s, for the whole phase.
circle=()
for step in $(seq 0 $((seconds * rate))); do
    circle+=($(awk -v a="$step" -v r="$rate" 'BEGIN { t = 3.14159 * a / r; printf "%d %d", 640 + 300 * cos(t), 400 + 200 * sin(t) }'))
done

# The process named $1 that $2 started, directly or (as KWin 6 starts XWayland) through another.
descendant() {
    local pid up
    for pid in $(pgrep -x "$1"); do
        up=$pid
        while ((up > 1)); do
            ((up == $2)) && { echo "$pid"; return 0; }
            up=$(awk '{print $4}' "/proc/$up/stat")
        done
    done
    return 1
}

# A maximized window under the pointer, on GTK's backend $1 (x11 or wayland).
maximized_window() {
    GDK_BACKEND="$1" /usr/bin/python3 "$window_source" >"$shots/window-$1.log" 2>&1 &
    window_pid=$!
    pids+=($window_pid)
    wait_for 20 "the $1 window did not show" grep -qs mapped "$shots/window-$1.log"
}

measure() {
    local phase="$1" app kwin xwayland
    app=$(cpu_ticks "$mewlark_pid")
    kwin=$(cpu_ticks "$kwin_pid")
    xwayland=$(cpu_ticks "$xwayland_pid")
    kwin_pointer --every $((1000 / rate)) "${circle[@]}"
    echo "$phase $(percent $(($(cpu_ticks "$mewlark_pid") - app))) $(percent $(($(cpu_ticks "$kwin_pid") - kwin))) $(percent $(($(cpu_ticks "$xwayland_pid") - xwayland)))" >>"$results"
}

run() (
    pids=()
    trap cleanup EXIT
    rm -rf "$shots/home" "$shots/kwin"
    fresh_home
    start_kwin
    kwin_pointer 640 400
    maximized_window x11
    # KWin 6 starts XWayland once the first X11 client comes.
    xwayland_pid=$(descendant Xwayland "$kwin_pid") || fail "no XWayland under KWin"
    start_mewlark
    sleep 4
    measure x11
    kill "$window_pid"
    maximized_window wayland
    measure no-side
    # start_kwin set KDE_SESSION_VERSION to KWin's major version, as Plasma does.
    "kpackagetool$KDE_SESSION_VERSION" --type=KWin/Script --install "$script_source" >/dev/null
    "kwriteconfig$KDE_SESSION_VERSION" --file kwinrc --group Plugins --key mewlark-pointerEnabled \
        --type bool true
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
echo "$rate moves a second"
printf '%-13s %6s %6s %8s\n' path app kwin xwayland
for phase in x11 no-side desktop-side; do
    printf '%-13s' "$phase"
    for column in 2 3 4; do
        printf ' %6s' "$(grep "^$phase " "$results" | awk -v c="$column" '{print $c}' | sort -g |
            awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
    done
    echo
done
