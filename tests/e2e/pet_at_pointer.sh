#!/usr/bin/env bash
# The pet shows up near the pointer on a real desktop, clicks away from it reach the window
# underneath, and clicks on it do not.
source "$(dirname "$0")/session.sh"

start_x
fresh_home
# A window under everything that reports the clicks it gets.
xev -geometry "${width}x${height}+0+0" -event button >"$shots/xev.log" 2>&1 &
pids+=($!)
sleep 1
xdotool mousemove 1000 650
sleep 0.5
shot empty

start_mewlark
xdotool mousemove --sync 640 420
sleep 6
shot pet
near=$(changed_pixels empty pet 390 220 500 400)
everywhere=$(changed_pixels empty pet 0 0 "$width" "$height")
echo "pet pixels near the pointer: $near of $everywhere changed"
((near > 2000)) || fail "no pet near the pointer"
((everywhere - near < 500)) || fail "something was drawn far from the pointer"

# On the pet, a click is the pet's.
read -r x y w h <<<"$(changed_box empty pet)"
echo "pet at $x,$y size ${w}x$h"
presses_before=$(grep -c ButtonPress "$shots/xev.log" || true)
xdotool mousemove --sync $((x + w / 2)) $((y + h * 3 / 4)) click 1
sleep 0.5
presses_after=$(grep -c ButtonPress "$shots/xev.log" || true)
((presses_after == presses_before)) || fail "a click on the pet went through to the window below"
shot clicked

# Far from the pet, and before it can get there, a click falls through to the window below.
presses_before=$(grep -c ButtonPress "$shots/xev.log" || true)
xdotool mousemove --sync 80 80 click 1
sleep 0.5
presses_after=$(grep -c ButtonPress "$shots/xev.log" || true)
((presses_after == presses_before + 1)) || fail "a click away from the pet did not reach the window below"
echo "ok"
