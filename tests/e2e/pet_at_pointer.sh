#!/usr/bin/env bash
# The pet shows up near the pointer on a real desktop, clicks away from it reach the window
# underneath, and clicks on it do not.
source "$(dirname "$0")/session.sh"

start_x
fresh_home
# A window under everything that reports the clicks it gets.
xev -geometry "${width}x${height}+0+0" -event button >"$shots/xev.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    xdotool search --name Event >/dev/null 2>&1 && break
    sleep 0.2
done
xdotool mousemove 640 420
start_debug_mewlark

# It appears at the pointer and settles beside it (105 and 62 points off at size 0.6).
settled=0
for _ in $(seq 40); do
    read -r fx fy <<<"$(pet_feet)"
    ((fx > 577 - 20 && fx < 577 + 20 && fy > 457 - 20 && fy < 457 + 20)) && settled=1 && break
    sleep 0.5
done
shot pet
echo "pet's feet at $fx,$fy for a pointer at 640,420"
((settled)) || fail "no pet near the pointer"

presses() { grep -c ButtonPress "$shots/xev.log" || true; }
# xev writes each event's place on the line after its name.
pressed_at() { grep -A1 ButtonPress "$shots/xev.log" | grep -qF "root:($1,$2)"; }

# On the pet, a click is the pet's. The launch scene takes the pet away; it comes back to rest
# beside the pointer, and the click lands 20 points from the pointer towards it.
wait_for_launch_scene
xdotool mousemove --sync 660 430
wait_for_pet_beside_pointer || fail "the pet did not come back to the pointer"
spot_on_resting_pet
point_at_pet "$px" "$py"
presses_before=$(presses)
xdotool click 1
shot clicked

# Far from the pet, and before it can get there, a click falls through to the window below.
# xev reports clicks in the order they come, so once this one is in, a click on the pet that
# went through would be in too.
xdotool mousemove --sync 80 80 click 1
wait_for 10 "a click away from the pet did not reach the window below" pressed_at 80 80
(($(presses) == presses_before + 1)) || fail "a click on the pet went through to the window below"
echo "ok"
