# Sourced by the end-to-end tests: a private X server with a window manager and a compositor,
# a fresh home for Mewlark, and helpers to drive and look at the screen.
set -euo pipefail

mewlark="${MEWLARK_BINARY:?set MEWLARK_BINARY to the built mewlark}"
shots="${E2E_SHOTS:-$(mktemp -d /tmp/mewlark-e2e-XXXXXX)}"
mkdir -p "$shots"
width=1280
height=800

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

start_x() {
    # The server picks a free display itself, so several sessions can run side by side.
    rm -f "$shots/display"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$shots/display" \
        >/dev/null 2>&1 &
    xserver_pid=$!
    pids+=($!)
    for _ in $(seq 100); do
        [[ -s "$shots/display" ]] && break
        sleep 0.1
    done
    [[ -s "$shots/display" ]] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$shots/display")"
    xdpyinfo >/dev/null 2>&1 || fail "no X server on $DISPLAY"
    xsetroot -solid '#3a5f7f'
    openbox >/dev/null 2>&1 &
    pids+=($!)
    xcompmgr >/dev/null 2>&1 &
    compositor_pid=$!
    pids+=($!)
    # Mewlark asks at start whether a compositor runs, and every screenshot is the compositor's
    # picture: wait for the window manager to announce itself and the compositor to paint.
    wait_for 20 "openbox did not start" window_manager_runs
    wait_for 20 "xcompmgr did not paint the desktop" compositor_painted
}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# xcompmgr finds no root picture to show and paints the whole desktop grey itself.
compositor_painted() {
    [[ $(import -window root -format '%[hex:p{5,400}]' info: 2>/dev/null) == 808080* ]]
}

fresh_home() {
    # The debug launch's meal 14 s in would move the pet in the middle of other tests' checks;
    # the feeding test asks for it.
    export MEWLARK_SKIP_FEEDING_SELFTEST=1
    export HOME="$shots/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_RUNTIME_DIR="$shots/runtime"
    mkdir -p "$XDG_CONFIG_HOME/Mewlark" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

start_mewlark() {
    "$mewlark" >"$shots/mewlark.log" 2>&1 &
    mewlark_pid=$!
    pids+=($mewlark_pid)
    # A loaded machine can take a while to map the first window.
    for _ in $(seq 100); do
        xdotool search --onlyvisible --pid "$mewlark_pid" >/dev/null 2>&1 && break
        kill -0 "$mewlark_pid" 2>/dev/null || fail "mewlark exited: $(cat "$shots/mewlark.log")"
        sleep 0.2
    done
    xdotool search --onlyvisible --pid "$mewlark_pid" >/dev/null 2>&1 ||
        fail "mewlark showed no window: $(cat "$shots/mewlark.log")"
}

# Takes screenshot $1 again and again, for up to 15 seconds, until at least $7 pixels of the
# rectangle x y w h differ from screenshot $2.
wait_for_change() {
    local name="$1" base="$2" x="$3" y="$4" w="$5" h="$6" minimum="$7"
    for _ in $(seq 30); do
        shot "$name"
        (($(changed_pixels "$base" "$name" "$x" "$y" "$w" "$h") >= minimum)) && return 0
        sleep 0.5
    done
    return 1
}

shot() { import -window root "$shots/$1.png"; }

# Runs a command again and again, a fifth of a second apart, until it succeeds; after $1 seconds
# without success the test fails with the message $2.
wait_for() {
    local wait_seconds="$1" wait_failure="$2" wait_deadline=$((SECONDS + $1))
    shift 2
    until "$@"; do
        ((SECONDS < wait_deadline)) || fail "$wait_failure (waited $wait_seconds s)"
        sleep 0.2
    done
}

# Checks a command again and again for $1 seconds; the test fails with the message $2 the first
# time it does not succeed. For what must stay so, as a dropped pet stays put: no event says that
# nothing happened.
holds_for() {
    local hold_failure="$2" hold_until=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift 2
    "$@" || fail "$hold_failure"
    while ((${EPOCHREALTIME//[!0-9]/} < hold_until)); do
        sleep 0.2
        "$@" || fail "$hold_failure"
    done
}

# Takes screenshot $1 again and again until a command succeeds (one that looks at that
# screenshot); after $2 seconds without success the test fails with the message $3.
wait_for_picture() {
    wait_for "$2" "$3" shot_and "$1" "${@:4}"
}
shot_and() {
    shot "$1"
    "${@:2}"
}

# Waits up to 20 seconds for the rectangle x y w h to hold still: screenshot $1 then differs in
# fewer than 20 pixels from the one before it.
wait_for_still_picture() {
    local name="$1" x="$2" y="$3" w="$4" h="$5"
    shot "$name-before"
    wait_for_picture "$name" 20 "the picture at $x,$y ${w}x$h kept changing" \
        picture_held "$name" "$x" "$y" "$w" "$h"
}
picture_held() {
    local same
    same=$(($(changed_pixels "$1-before" "$1" "${@:2}") < 20))
    cp "$shots/$1.png" "$shots/$1-before.png"
    ((same))
}

# Pixels that differ between two screenshots inside a rectangle (x y w h).
changed_pixels() {
    local geometry="${5}x${6}+${3}+${4}"
    convert "$shots/$1.png" -crop "$geometry" +repage "$shots/crop-a.png"
    convert "$shots/$2.png" -crop "$geometry" +repage "$shots/crop-b.png"
    { compare -metric AE -fuzz 8% "$shots/crop-a.png" "$shots/crop-b.png" null: 2>&1 || true; } | cut -d' ' -f1
}

fail() {
    echo "FAIL: $*" >&2
    echo "screenshots and log in $shots" >&2
    exit 1
}

# The bounding box of what changed between two screenshots, as "x y w h"; optionally only
# within the rectangle x y w h given after them.
changed_box() {
    local crop=()
    (($# == 6)) && crop=(-crop "${5}x${6}+${3}+${4}")
    convert "$shots/$1.png" "$shots/$2.png" "${crop[@]}" -compose difference -composite \
        -colorspace gray -threshold 8% -trim -format '%X %Y %w %h' info: | tr -d '+'
}

# The pet's window: the narrowest of Mewlark's visible windows but its tray icon, and narrower
# than the screen (the props window spans the monitors, which may be fewer than the screen holds).
pet_window() {
    local id geometry best="" narrowest=$width
    for id in $(xdotool search --onlyvisible --pid "$mewlark_pid" 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
        eval "$geometry"
        ((WIDTH > 64 && WIDTH < narrowest)) && { best=$id; narrowest=$WIDTH; }
    done
    [[ -n "$best" ]] && echo "$best"
}

# Mewlark's window over the whole screen, where the props are drawn.
props_window() {
    local id geometry
    for id in $(xdotool search --onlyvisible --pid "$mewlark_pid" 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
        eval "$geometry"
        ((WIDTH == width && HEIGHT == height)) && { echo "$id"; return 0; }
    done
    return 1
}

# Where the pet's feet are, as "x y": the window's bottom centre is kept 40 points below them,
# or lower for up to 5 s after the body reached further down (a tilt, a pounce).
pet_feet() {
    local id
    id=$(pet_window) || return 1
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo $((X + WIDTH / 2)) $((Y + HEIGHT - 40))
}

# Remembers how far Mewlark's output has come, so wait_for_log looks only at what follows.
mark_log() { log_mark=$(wc -l <"$shots/mewlark.log"); }
log_mark=0

# Waits up to $2 seconds (default 20) for a line equal to $1 in Mewlark's output after the mark.
wait_for_log() {
    local line="$1" seconds="${2:-20}"
    for _ in $(seq $((seconds * 5))); do
        tail -n +$((log_mark + 1)) "$shots/mewlark.log" | grep -qxF "[mewlark] $line" && return 0
        sleep 0.2
    done
    return 1
}

# Starts Mewlark with the debug log, its launch scene (a second in) set to a tail chase, which
# leaves no props behind.
start_debug_mewlark() {
    export MEWLARK_DEBUG=1 MEWLARK_MISCHIEF=tailChase
    start_mewlark
}

wait_for_launch_scene() {
    wait_for_log "finished: tailChase · props now: []" 30 || fail "the launch's tail chase did not end"
}

start_mewlark_past_its_scene() {
    start_debug_mewlark
    wait_for_launch_scene
}

# A number from a care file: care_number <key> <file>.
care_number() {
    grep -o "\"$1\":[0-9.]*" "$2" | head -n 1 | cut -d: -f2
}

# A private sound server, in the fresh home's runtime folder, with a sound device that plays
# into nothing; with "none", no device until add_sound_device. Start it before Mewlark.
start_sound_server() {
    local modules=(-L module-native-protocol-unix)
    [[ "${1:-}" == none ]] || modules+=(-L module-null-sink)
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
        "${modules[@]}" >"$shots/pulseaudio.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    fail "the sound server did not start: $(cat "$shots/pulseaudio.log")"
}

add_sound_device() { pactl load-module module-null-sink >/dev/null; }

# A panel with a system tray, for Mewlark's status icon; start it before Mewlark.
start_tray() {
    tint2 >/dev/null 2>&1 &
    pids+=($!)
    # The panel takes the tray over before it shows.
    wait_for 20 "the tint2 panel did not show" eval 'xdotool search --onlyvisible --name "^tint2$" >/dev/null 2>&1'
}

mewlark_windows() { { xdotool search --onlyvisible --pid "$mewlark_pid" 2>/dev/null || true; } | wc -l; }

# Opens Mewlark's menu from its icon in the tray. The click goes to the icon's own window: the
# panel's window lies over the docked icon for the pointer.
click_tray_icon() {
    local id windows
    for _ in $(seq 50); do
        for id in $(xdotool search --onlyvisible --pid "$mewlark_pid" 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            if ((WIDTH <= 64 && HEIGHT <= 64 && Y >= height - 64)); then
                windows=$(mewlark_windows)
                xdotool click --window "$id" 1
                wait_for 10 "a click on the tray icon showed no menu" \
                    eval '(($(mewlark_windows) > windows))'
                return 0
            fi
        done
        sleep 0.2
    done
    fail "no tray icon"
}

# Moves the pointer to $1,$2 and waits (up to 10 seconds) until the pet's window takes the mouse
# there, so a press that follows is the pet's.
point_at_pet() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    # A synced move to where the pointer already is would wait for ever.
    ((X == $1 && Y == $2)) || xdotool mousemove --sync "$1" "$2"
    wait_for 10 "the pet's window did not take the mouse at $1,$2" pointer_on_pet
}

# The window that gets the pointer's events where it is now: the X server's own answer, which
# heeds each window's input shape (the pet's window lets the pointer through away from the pet).
window_under_pointer() { xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'; }
pointer_on_pet() { [[ "$(window_under_pointer)" == "$(pet_window)" ]]; }
# The props window takes the pointer over a mess, and everywhere while a bowl is being placed.
pointer_on_props() { [[ "$(window_under_pointer)" == "$(props_window)" ]]; }

# Drags the pointer from $1,$2 by $3,$4 in $5 steps (10 when not given), with the button held.
# The steps come a couple of frames apart, as a hand moves, so the pet sees a carry and not a jump.
drag_by() {
    local steps="${5:-10}" step
    for step in $(seq 1 "$steps"); do
        xdotool mousemove --sync $(($1 + step * $3 / steps)) $(($2 + step * $4 / steps))
        sleep 0.03
    done
}

# Waits up to 20 seconds for the pet's feet to stand still (the same place on two looks half a
# second apart); sets fx and fy to where they are.
wait_for_feet_still() {
    local previous=""
    for _ in $(seq 40); do
        read -r fx fy <<<"$(pet_feet)"
        [[ "$previous" == "$fx $fy" ]] && return 0
        previous="$fx $fy"
        sleep 0.5
    done
    return 1
}

# Waits up to 30 seconds for the pet to come to rest beside $1,$2, its feet just below the point
# and within a pet's length sideways, at any of the sizes the menu offers (it may dawdle first,
# and its window may take 5 s to shrink back to its feet); sets fx and fy.
wait_for_pet_beside() {
    local x="$1" y="$2" until=$((SECONDS + 30))
    while ((SECONDS < until)); do
        wait_for_feet_still && ((fx > x - 140 && fx < x + 140 && fy > y && fy < y + 90)) && return 0
    done
    return 1
}

# The same beside X11's pointer.
wait_for_pet_beside_pointer() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    wait_for_pet_beside "$X" "$Y"
}

# Pixels of the kibble bowl's blue (the pets have none) in the rectangle x y w h of a screenshot.
blue_pixels() {
    convert "$shots/$1.png" -crop "${4}x${5}+${2}+${3}" +repage \
        -fx 'b > 0.8 && r < 0.6' -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Pixels of a strong pink or red (the pet's hearts, the care panel's laser button and low needs;
# the pets themselves have none) in a screenshot, or in its rectangle x y w h when given.
pink_pixels() {
    local crop=()
    (($# == 5)) && crop=(-crop "${4}x${5}+${2}+${3}" +repage)
    convert "$shots/$1.png" "${crop[@]}" -fx 'r > 0.78 && g < 0.5 && b < 0.67' \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# A point on a pet resting beside the resting pointer, 20 points from the pointer towards it: too
# small a move for the pet to step away from under the pointer. Sets px and py.
spot_on_resting_pet() {
    read -r fx fy <<<"$(pet_feet)"
    eval "$(xdotool getmouselocation --shell)"
    local side=1
    ((X < fx)) && side=-1
    px=$((X - side * 20))
    py=$Y
}
