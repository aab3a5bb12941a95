#!/usr/bin/env bash
# Two monitors side by side. The pet is dropped on the right one and the pointer rests on the
# left one; when the right monitor is unplugged, the pet comes back in sight at the edge of the
# left one, nearest where it was, and stays parked there.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"

width=2560
start_x
fresh_home
xrandr --setmonitor LEFT 1280/340x800/210+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1280/340x800/210+1280+0 none >/dev/null
xdotool mousemove 600 400

start_mewlark_past_its_scene
wait_for_pet_beside_pointer || fail "the pet did not come to the pointer"
spot_on_resting_pet
carry "$px" "$py" 1100 0
xdotool mousemove --sync 300 200 # far from the parked pet, which might pounce on it
wait_for_feet_still || fail "the pet did not settle"
((fx > 1280)) || fail "the pet was not dropped on the right monitor: feet at $fx,$fy"
echo "dropped on the right monitor: feet at $fx,$fy"
shot dropped-right

xrandr --delmonitor RIGHT >/dev/null
on_left_monitor() { read -r fx fy <<<"$(pet_feet)" && ((fx < 1280)); }
wait_until 25 on_left_monitor || fail "the pet stayed off every monitor: feet at $fx,$fy"
shot unplugged
echo "after unplugging: feet at $fx,$fy"
((fx > 1150)) || fail "the pet did not come back at the edge nearest its old place"
wait_for_feet_still
((fx > 1150)) || fail "the parked pet walked off to the pointer: feet at $fx,$fy"
echo ok
