#!/usr/bin/env bash
# Two monitors side by side on one X screen. When the right one becomes primary (as docking a
# laptop does), a pet dropped there stays where it is and can still be picked up; monitors coming
# and going quickly do not bring Mewlark down. With different scale factors on the two, the pet
# keeps its size on each and stays drawn.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"

width=2560
start_x
fresh_home
monitors() { # primary, other
    xrandr --delmonitor LEFT >/dev/null 2>&1 || true
    xrandr --delmonitor RIGHT >/dev/null 2>&1 || true
    xrandr --setmonitor "$1" "$(monitor_geometry "$1")" screen >/dev/null
    xrandr --setmonitor "$2" "$(monitor_geometry "$2")" none >/dev/null
}
monitor_geometry() {
    [[ "$1" == LEFT ]] && echo 1280/340x800/210+0+0 || echo 1280/340x800/210+1280+0
}
monitors LEFT RIGHT
xdotool mousemove 600 400
shot empty

start_mewlark_past_its_scene
wait_for_pet_beside_pointer || fail "the pet did not come to rest beside the pointer"
spot_on_resting_pet
carry "$px" "$py" 1000 0
xdotool mousemove --sync 2500 60 # far from the parked pet, which might pounce on it
read -r x0 y0 <<<"$(pet_feet)"
echo "dropped on the right monitor: feet at $x0,$y0"
((x0 > 1280)) || fail "the pet did not get to the right monitor"
shot dropped-right

# Mewlark names the screens it sees, the primary first, once it has fitted the pet to them.
mark_log
monitors RIGHT LEFT
wait_for_log "screens changed: RIGHT LEFT" || fail "Mewlark did not see the right monitor become primary"
wait_for_feet_still || fail "the pet did not stand still after the primary changed"
shot right-primary
read -r x1 y1 <<<"$(pet_feet)"
echo "after the right monitor became primary: feet at $x1,$y1"
((x1 == x0 && y1 == y0)) || fail "the pet moved from $x0,$y0 to $x1,$y1 when the primary changed"

read -r px py <<<"$(pet_body)"
carry "$px" "$py" -300 0
read -r x2 y2 <<<"$(pet_feet)"
echo "carried 300 to the left: feet at $x2,$y2"
((x2 < x1 - 200)) || fail "the pet could not be picked up after the change"

# Monitors coming and going in quick succession, as a flaky dock makes them, leave it running.
for _ in $(seq 20); do
    monitors LEFT RIGHT
    monitors RIGHT LEFT
    kill -0 "$mewlark_pid" 2>/dev/null || fail "Mewlark did not survive monitors coming and going"
done
kill "$mewlark_pid"
wait "$mewlark_pid" || true

# Mixed scales: twice as large on the left monitor, as is on the right. (No debug launch scene.)
monitors LEFT RIGHT
xdotool mousemove 400 400
MEWLARK_DEBUG=0 QT_SCREEN_SCALE_FACTORS="LEFT=2;RIGHT=1;" start_mewlark
wait_until 50 pet_window >/dev/null || fail "no pet window"

# True once the pet stands beside the pointer at $1,$2 (to its left or right, whichever side it
# came from) on a monitor of scale $3, its window of that scale: at least the 100-point pet in
# it, and its bottom centre where the feet are (a window of the wrong size puts it elsewhere).
beside() {
    local x y w h
    read -r x y w h <<<"$(geometry "$(pet_window)")"
    ((w <= 2 * 304 && h <= 2 * 295)) || fail "the window grew to ${w}x$h"
    local fx=$((x + w / 2)) fy=$((y + h - 40 * $3))
    local away=$((fx > $1 ? fx - $1 : $1 - fx))
    ((w >= 100 * $3 && h >= 100 * $3 && away > 50 * $3 && away < 70 * $3 &&
        fy > $2 + 25 * $3 && fy < $2 + 50 * $3))
}
wait_until 50 beside 400 400 2 || fail "no double-size pet beside the pointer on the left"
shot scaled-left
# The pointer walks over in steps half a second apart, so the pet crosses the border walking;
# at each step its window must not have grown.
for x in 900 1300 1700 2000; do
    xdotool mousemove --sync "$x" 450
    sleep 0.5
    beside "$x" 450 1 || true
done
wait_until 100 beside 2000 450 1 || fail "the pet did not follow to the right monitor: $(geometry "$(pet_window)")"
shot scaled-right
echo "on the right monitor: window $(geometry "$(pet_window)")"
for x in 1700 1300 900 500; do
    xdotool mousemove --sync "$x" 300
    sleep 0.5
    beside "$x" 300 1 || true
done
wait_until 150 beside 500 300 2 || fail "the pet did not come back to the left monitor: $(geometry "$(pet_window)")"
shot scaled-back
echo "back on the left monitor: window $(geometry "$(pet_window)")"
read -r x y w h <<<"$(geometry "$(pet_window)")"
(($(changed_pixels empty scaled-back "$((x < 0 ? 0 : x))" "$((y < 0 ? 0 : y))" 400 400) > 2000)) ||
    fail "the pet is no longer drawn"
echo ok
