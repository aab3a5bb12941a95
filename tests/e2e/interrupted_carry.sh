#!/usr/bin/env bash
# A carry whose release goes to the right-click menu still ends as a drop: the pet stays where
# it was let go instead of following the pointer with no button down.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"

start_x
fresh_home
xdotool mousemove 600 400
start_mewlark_past_its_scene
wait_for_pet_beside_pointer || fail "the pet did not come to rest beside the pointer"

spot_on_resting_pet
point_at_pet "$px" "$py"
mark_log
xdotool mousedown 1
drag_by "$px" "$py" 300 90 15
wait_for_log "picked up" || fail "the pet was not picked up"
# While the left button is held, the right one opens the menu, which takes the release.
windows=$(mewlark_windows)
xdotool click 3
wait_for 10 "the right button showed no menu" eval '(($(mewlark_windows) > windows))'
xdotool mouseup 1
wait_for_log dropped || fail "the pet was not dropped when the menu took the release"
xdotool key Escape
wait_for 10 "Escape left the menu open" eval '(($(mewlark_windows) == windows))'
shot released
read -r x0 y0 _ <<<"$(geometry "$(pet_window)")"
echo "pet window at $x0,$y0 after the release went to the menu"

# A held pet would follow the pointer; a dropped one stays, and its window lets the pointer
# through again away from the pet. (A held pet keeps the pointer on it, so no frame would say
# the pointer is off it.)
mark_log
xdotool mousemove --sync 150 150
wait_for_log "pointer off the pet" 10 || fail "the pet still follows the pointer after the release"
shot moved-away
read -r x1 y1 _ <<<"$(geometry "$(pet_window)")"
echo "pet window at $x1,$y1 with the pointer at 150,150"
((x1 == x0 && y1 == y0)) || fail "the pet still follows the pointer after the release"
pointer_on_pet && fail "the pet's window still takes the pointer"
echo ok
