#!/usr/bin/env bash
# A carry whose release goes to the right-click menu still ends as a drop: the pet stays where
# it was let go instead of following the pointer with no button down.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"

start_x
fresh_home
xdotool mousemove 600 400
start_mewlark
wait_until 50 pet_window >/dev/null || fail "no pet window"
sleep 2

read -r px py <<<"$(pet_body)"
xdotool mousemove --sync "$px" "$py" sleep 0.1 mousedown 1
for step in $(seq 1 15); do
    xdotool mousemove --sync $((px + step * 20)) $((py + step * 6))
    sleep 0.03
done
# While the left button is held, the right one opens the menu, which takes the release.
xdotool click 3 sleep 0.5 mouseup 1 sleep 0.3 key Escape
sleep 0.5
shot released
read -r x0 y0 _ <<<"$(geometry "$(pet_window)")"
echo "pet window at $x0,$y0 after the release went to the menu"

# A held pet would follow the pointer; a dropped one stays.
xdotool mousemove --sync 150 150
sleep 1.5
shot moved-away
read -r x1 y1 _ <<<"$(geometry "$(pet_window)")"
echo "pet window at $x1,$y1 with the pointer at 150,150"
((x1 == x0 && y1 == y0)) || fail "the pet still follows the pointer after the release"

# And its window lets clicks through again away from the pet: the root window gets them.
[[ "$(xdotool getmouselocation --shell | grep WINDOW | cut -d= -f2)" != "$(pet_window)" ]] ||
    fail "the pet's window still takes the pointer"
echo ok
