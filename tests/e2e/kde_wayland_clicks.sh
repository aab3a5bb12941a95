#!/usr/bin/env bash
# KDE Plasma on Wayland: a click made through KWin where Mewlark shows nothing reaches the native
# Wayland window below, as it does before Mewlark starts; a click on the pet still reaches the pet.
# KWin hands an XWayland window every click over its whole rectangle, whatever its input region,
# so Mewlark must keep no window where it shows nothing.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/wayland_session.sh"
source "$(dirname "$0")/menu.sh"

command -v kwin_wayland >/dev/null || { echo "kwin_wayland is not installed"; exit 77; }
/usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "3.0")' 2>/dev/null ||
    { echo "GTK 3 for Python is not installed"; exit 77; }

fresh_home
start_kwin
# A mouse stays plugged in, so the native window holds the pointer before a press comes.
"$fake_pointer" hold &
pids+=($!)
GDK_BACKEND=wayland /usr/bin/python3 "$(dirname "$0")/driver/wayland_window.py" \
    >"$shots/native.log" 2>"$shots/native-errors.log" &
pids+=($!)
wait_for 20 "the native window did not show (its errors: native-errors.log)" \
    grep -qs mapped "$shots/native.log"

# Clicks at $1,$2 through KWin and waits for the native window to tell of it.
click_reaches_native_window() {
    kwin_pointer "$1" "$2"
    kwin_pointer click 272
    wait_until grep -q "^pressed $1 $2 1$" "$shots/native.log"
}
click_reaches_native_window 100 700 || fail "the native window took no click, even without Mewlark"

start_mewlark_past_its_scene
# As far from the pet as the screen allows, where Mewlark shows nothing.
read -r fx fy <<<"$(pet_feet)"
x=$((fx < width / 2 ? width - 60 : 60))
y=$((fy < height / 2 ? height - 60 : 60))
click_reaches_native_window "$x" "$y" ||
    fail "a click at $x,$y, away from the pet (feet at $fx,$fy), did not reach the native window"
/usr/bin/python3 "$(dirname "$0")/driver/kwin_screenshot.py" 0 0 "$width" "$height" \
    "$shots/beside-pet.png" || fail "KWin took no screenshot"

# The pet still takes a click through KWin: the right button opens the menu there.
before=$(menus_opened)
read -r fx fy <<<"$(pet_feet)"
kwin_pointer "$fx" $((fy - 20))
kwin_pointer click 273
wait_until eval '(($(menus_opened) > before))' || fail "a right click on the pet opened no menu"
echo "clicks beside the pet reached the native window, and the pet took its own"
