#!/usr/bin/env bash
# A panel along the bottom of the screen (tint2). With the pointer resting on the panel, the pet
# comes to rest beside it just above the panel, fully in sight, and falls asleep there.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"

start_x
fresh_home
start_tray
read -r _ panel_top _ _ <<<"$(geometry "$(xdotool search --onlyvisible --name '^tint2$' | head -n 1)")"
((panel_top > height / 2)) || fail "the panel is not along the bottom: its top at $panel_top"
echo "the panel's top edge: $panel_top"

xdotool mousemove 400 $((height - 8))
start_mewlark_past_its_scene
xdotool mousemove --sync 640 $((height - 8))
fx=0 fy=0
above_panel() { wait_for_feet_still && ((fx > 500 && fx < 780 && fy <= panel_top && fy > panel_top - 30)); }
for _ in $(seq 30); do above_panel && break; done
above_panel || fail "the pet did not rest above the panel: feet at $fx,$fy"
echo "resting beside the pointer on the panel: feet at $fx,$fy"
shot resting

# A pointer left still sends the pet to sleep where it rests.
wait_for_log "asleep" 40 || fail "the pet did not fall asleep"
wait_for_feet_still
((fy <= panel_top)) || fail "the pet sleeps under the panel: feet at $fx,$fy"
shot asleep
echo ok
