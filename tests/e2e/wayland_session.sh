# Sourced after session.sh by the tests of Wayland sessions: Mewlark runs through XWayland while
# the pointer is moved through the compositor, which XWayland sees only over X11 windows.

# Runs the calling test again on a private session bus, once.
if [[ -z "${MEWLARK_PRIVATE_BUS:-}" ]]; then
    export MEWLARK_PRIVATE_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi

# Services that the bus starts (dconf, which keeps GNOME's settings) take the test's home.
use_fresh_home_on_bus() {
    dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR ||
        fail "the session bus did not take the test's home"
}

# The position of the X11 pointer, as "x y".
x11_pointer() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    echo "$X $Y"
}

# Opens the menu with a right click on the pet, once the compositor's pointer (moved by the
# command $1) and X11's are over it and a frame has seen it there; sets "menu" to what it showed.
open_menu_on_pet() {
    local move="$1" before
    before=$(menus_opened)
    spot_on_resting_pet
    "$move" "$px" "$py"
    xdotool mousemove "$px" "$py"
    wait_until eval '[[ "$(grep -E "pointer (on|off) the pet" "$shots/mewlark.log" | tail -n 1)" == *" on the pet" ]]' ||
        fail "the pet's window did not take the mouse"
    # XWayland takes a click from XTEST as from the compositor.
    xdotool click 3
    wait_until eval '(($(menus_opened) > before))' || fail "no menu opened on the pet"
    menu=$(grep "menu opened" "$shots/mewlark.log" | tail -1 | sed 's/^.*menu opened: //')
}

# KWin headless with XWayland, the session's variables set as Plasma sets them; sets DISPLAY,
# WAYLAND_DISPLAY and kwin_pid. Call after fresh_home.
start_kwin() {
    use_fresh_home_on_bus
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
    export KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1
    fake_pointer="${MEWLARK_FAKE_POINTER:?set MEWLARK_FAKE_POINTER to the built kwin_fake_pointer}"
    # The packaged binary carries a file capability that containers refuse to honour; a copy
    # runs. KWin only takes its own platform plugin when its file is named kwin_wayland.
    mkdir -p "$shots/kwin"
    cp "$(command -v kwin_wayland)" "$shots/kwin/kwin_wayland"
    # Plasma sets its major version, which picks the tools of that Plasma (kpackagetool6 on 6).
    local version
    version=$("$shots/kwin/kwin_wayland" --version 2>/dev/null) ||
        fail "kwin_wayland --version failed"
    version="${version##* }"
    export KDE_SESSION_VERSION="${version%%.*}"
    # Without the Breeze decoration KWin 6 frames windows with its fallback, whose title bar
    # would put the native window's surface, and so the positions it tells, below the screen's.
    printf '[Windows]\nBorderlessMaximizedWindows=true\n' >>"$XDG_CONFIG_HOME/kwinrc"
    # KWin starts this once XWayland is up, with DISPLAY set, and ends the session when it ends.
    # KWin does not end it, nor is it KWin's child: it is stopped with the test.
    printf '#!/bin/sh\necho $$ >"%s"\necho "$DISPLAY" >"%s"\nexec sleep 100000\n' \
        "$shots/kwin/session.pid" "$shots/kwin/display" >"$shots/kwin/started.sh"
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
    pids+=($(cat "$shots/kwin/session.pid"))
    export DISPLAY="$(cat "$shots/kwin/display")"
    unset QT_QPA_PLATFORM
}

# Moves KWin's pointer through each X Y given in turn, a frame apart.
kwin_pointer() { "$fake_pointer" "$@" || fail "KWin's pointer did not move"; }

# Saves what KWin shows on the whole screen as $shots/$1.png. KWin 6 has no screenshots where it
# composites without OpenGL (no GPU); there the picture is Mewlark's X11 windows, each as XWayland
# holds it, on black.
kwin_shot() {
    if gdbus introspect --session --dest org.kde.KWin --object-path /org/kde/KWin/ScreenShot2 \
        2>/dev/null | grep -q CaptureArea; then
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/driver/kwin_screenshot.py" 0 0 "$width" \
            "$height" "$shots/$1.png" || fail "KWin took no screenshot"
        return
    fi
    local id X Y WIDTH HEIGHT SCREEN WINDOW
    convert -size "${width}x$height" xc:black "$shots/$1.png"
    # Bottom first, as the X server stacks them.
    for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        xdotool search --onlyvisible --pid "$mewlark_pid" 2>/dev/null | grep -qx "$((id))" || continue
        eval "$(xdotool getwindowgeometry --shell "$id")"
        import -window "$id" "$shots/window.png" &&
            convert "$shots/$1.png" "$shots/window.png" -geometry "+$X+$Y" -composite \
                "$shots/$1.png" || fail "no picture of window $id"
    done
}

# A native Wayland window filling KWin's screen, which takes a click through KWin before Mewlark
# starts. Call after start_kwin.
start_native_window() {
    /usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "3.0")' 2>/dev/null ||
        { echo "GTK 3 for Python is not installed"; exit 77; }
    # A mouse stays plugged in, so the native window holds the pointer before a press comes.
    "$fake_pointer" hold &
    pids+=($!)
    GDK_BACKEND=wayland /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/driver/wayland_window.py" \
        >"$shots/native.log" 2>"$shots/native-errors.log" &
    pids+=($!)
    wait_for 20 "the native window did not show (its errors: native-errors.log)" \
        grep -qs mapped "$shots/native.log"
    click_reaches_native_window 100 700 || fail "the native window took no click, even without Mewlark"
}

# Clicks at $1,$2 through KWin and waits for the native window to tell of this click, not of an
# earlier one at the same place.
click_reaches_native_window() {
    local before
    before=$(grep -c "^pressed $1 $2 1$" "$shots/native.log" || true)
    kwin_pointer "$1" "$2"
    kwin_pointer click 272
    wait_until native_presses_at_more_than "$1" "$2" "$before"
}
native_presses_at_more_than() { (($(grep -c "^pressed $1 $2 1$" "$shots/native.log" || true) > $3)); }

# GNOME Shell headless with XWayland, the session's variables set as GNOME sets them; sets DISPLAY,
# XAUTHORITY, WAYLAND_DISPLAY, shell_pid and shell_major (the shell's major version). The shell
# wants a system bus: a private one stands in. Call after fresh_home; calling it again is the next
# login.
start_gnome() {
    use_fresh_home_on_bus
    shell_major=$(gnome-shell --version)
    shell_major="${shell_major##* }"
    shell_major="${shell_major%%.*}"
    export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
    if [[ -z "${system_bus_pid:-}" ]]; then
        local address
        { read -r address; read -r system_bus_pid; } < <(dbus-daemon --session --fork \
            --print-address=1 --print-pid=1)
        pids+=("$system_bus_pid")
        export DBUS_SYSTEM_BUS_ADDRESS="$address"
    fi
    export WAYLAND_DISPLAY="mewlark-e2e-$$-$((++gnome_logins))"
    rm -f "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*
    gnome-shell --headless --wayland --virtual-monitor "${width}x$height" \
        --wayland-display "$WAYLAND_DISPLAY" >>"$shots/gnome-shell.log" 2>&1 &
    shell_pid=$!
    pids+=($!)
    # Mutter picks a free X display and marks it with a lock file holding its own pid.
    local lock
    unset DISPLAY
    for _ in $(seq 150); do
        for lock in /tmp/.X*-lock; do
            [[ -f "$lock" && $(tr -d ' \n' <"$lock" 2>/dev/null) == "$shell_pid" ]] || continue
            lock="${lock#/tmp/.X}"
            export DISPLAY=":${lock%-lock}"
        done
        [[ -n "${DISPLAY:-}" ]] && ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* >/dev/null 2>&1 &&
            break
        sleep 0.2
    done
    [[ -n "${DISPLAY:-}" ]] || fail "GNOME Shell did not start XWayland: $(tail -5 "$shots/gnome-shell.log")"
    export XAUTHORITY="$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)"
    wait_until xdpyinfo >/dev/null 2>&1 || fail "no XWayland on $DISPLAY"
    unset QT_QPA_PLATFORM
}
gnome_logins=0

stop_gnome() {
    kill "$shell_pid"
    wait "$shell_pid" 2>/dev/null || true
}

# Moves GNOME Shell's pointer through each X Y given in turn, a frame apart.
gnome_pointer() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/driver/mutter_pointer.py" "$width" "$height" "$@" ||
        fail "GNOME Shell's pointer did not move"
}
