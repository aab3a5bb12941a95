# Sourced after session.sh by the tests of Wayland sessions: Mewlark runs through XWayland while
# the pointer is moved through the compositor, which XWayland sees only over X11 windows.

# Runs the calling test again on a private session bus, once.
if [[ -z "${MEWLARK_PRIVATE_BUS:-}" ]]; then
    export MEWLARK_PRIVATE_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi

# The position of the X11 pointer, as "x y".
x11_pointer() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    echo "$X $Y"
}

# Waits for the pet to rest beside $1,$2 (its feet just below the point, within a pet's length
# sideways); sets fx and fy.
wait_for_pet_beside() {
    local x="$1" y="$2"
    for _ in $(seq 10); do
        wait_for_feet_still && ((fx > x - 140 && fx < x + 140 && fy > y && fy < y + 90)) && return 0
    done
    return 1
}

# KWin headless with XWayland, the session's variables set as Plasma sets them; sets DISPLAY,
# WAYLAND_DISPLAY and kwin_pid. Call after fresh_home.
start_kwin() {
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
    export KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1
    fake_pointer="${MEWLARK_FAKE_POINTER:?set MEWLARK_FAKE_POINTER to the built kwin_fake_pointer}"
    # The packaged binary carries a file capability that containers refuse to honour; a copy
    # runs. KWin only takes its own platform plugin when its file is named kwin_wayland.
    mkdir -p "$shots/kwin"
    cp "$(command -v kwin_wayland)" "$shots/kwin/kwin_wayland"
    # KWin starts this once XWayland is up, with DISPLAY set.
    printf '#!/bin/sh\necho "$DISPLAY" >"%s"\nexec sleep 100000\n' "$shots/kwin/display" \
        >"$shots/kwin/started.sh"
    chmod +x "$shots/kwin/started.sh"
    export WAYLAND_DISPLAY="mewlark-e2e-$$"
    "$shots/kwin/kwin_wayland" --virtual --xwayland --width "$width" --height "$height" \
        --socket "$WAYLAND_DISPLAY" "$shots/kwin/started.sh" >"$shots/kwin.log" 2>&1 &
    kwin_pid=$!
    pids+=($!)
    for _ in $(seq 150); do
        [[ -s "$shots/kwin/display" ]] && break
        sleep 0.2
    done
    [[ -s "$shots/kwin/display" ]] || fail "KWin did not start XWayland: $(tail -5 "$shots/kwin.log")"
    export DISPLAY="$(cat "$shots/kwin/display")"
    unset QT_QPA_PLATFORM
}

# Moves KWin's pointer through each X Y given in turn, a frame apart.
kwin_pointer() { "$fake_pointer" "$@" || fail "KWin's pointer did not move"; }
