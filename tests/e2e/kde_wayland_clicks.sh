#!/usr/bin/env bash
# KDE Plasma on Wayland: a click made through KWin where Mewlark shows nothing reaches the native
# Wayland window below, as it does before Mewlark starts; a click on the pet still reaches the pet.
# KWin hands an XWayland window every click over its whole rectangle, whatever its input region,
# so Mewlark must keep no window where it shows nothing.
reason=$(bash "$(dirname "$0")/wayland_needs.sh" kde) || { echo "skipped: $reason"; exit 77; }
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/wayland_session.sh"
source "$(dirname "$0")/menu.sh"

fresh_home
start_kwin
start_native_window

start_mewlark_past_its_scene
# As far from the pet as the screen allows, where Mewlark shows nothing.
read -r fx fy <<<"$(pet_feet)"
x=$((fx < width / 2 ? width - 60 : 60))
y=$((fy < height / 2 ? height - 60 : 60))
click_reaches_native_window "$x" "$y" ||
    fail "a click at $x,$y, away from the pet (feet at $fx,$fy), did not reach the native window"
kwin_shot beside-pet

# The pet still takes a click through KWin: the right button opens the menu there.
before=$(menus_opened)
read -r fx fy <<<"$(pet_feet)"
kwin_pointer "$fx" $((fy - 20))
kwin_pointer click 273
wait_until eval '(($(menus_opened) > before))' || fail "a right click on the pet opened no menu"
echo "clicks beside the pet reached the native window, and the pet took its own"
