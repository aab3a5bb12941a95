#!/usr/bin/env bash
# With no sound device the menu's "Sounds" entry is disabled and says why; once a device is
# plugged in, the entry is offered again, ticked as the setting says.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/menu.sh"

start_x
fresh_home
start_sound_server none
start_tray
start_mewlark_past_its_scene
open_tray_menu
shot no-sound-device
expect_entry "Sounds (no sound device) (disabled) | Open at login"
xdotool key Escape

add_sound_device
# The menu is rebuilt as the device comes; the next opening shows it.
for _ in $(seq 10); do
    open_tray_menu
    xdotool key Escape
    [[ $menu == *"| Sounds [x] | Open at login"* ]] && break
    sleep 1
done
shot sound-device
expect_entry "| Sounds [x] | Open at login"
echo "PASS"
