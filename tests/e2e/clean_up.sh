#!/usr/bin/env bash
# A mess the pet left is clicked away: it is gone from the desktop and pays its paw point.
source "$(dirname "$0")/session.sh"

# The pointer rests in the top-right corner, so the pet waits there, away from the scene's spot.
corner_x=$((width - 10))
corner_y=10
props_top=70

start_x
fresh_home
xdotool mousemove "$corner_x" "$corner_y"
shot empty

export MEWLARK_DEBUG=1 MEWLARK_MISCHIEF=toilet
start_mewlark
for _ in $(seq 150); do
    grep -q "^\[mewlark\] finished: toilet " "$shots/mewlark.log" && break
    sleep 0.2
done
grep -q "^\[mewlark\] finished: toilet " "$shots/mewlark.log" ||
    fail "no mess was made: $(cat "$shots/mewlark.log")"
# The pet goes back to the pointer's corner; the mess is what stays below it.
for _ in $(seq 40); do
    wait_for_feet_still && ((fy < props_top)) && break
    sleep 0.2
done
shot mess
read -r mx my mw mh <<<"$(changed_box empty mess 0 "$props_top" "$width" $((height - props_top)))"
[[ -n "$mh" ]] || fail "no mess to be seen"
echo "mess at $mx,$my size ${mw}x$mh"

mark_log
# The props window takes the click once a frame has seen the pointer over the mess.
xdotool mousemove --sync $((mx + mw / 2)) $((my + mh / 2))
wait_for 10 "the props window did not take the pointer over the mess" pointer_on_props
xdotool click 1
wait_for_log "cleaned up: All clean! +1 paw point" 10 ||
    fail "cleaning paid nothing: $(tail -n 3 "$shots/mewlark.log")"
xdotool mousemove "$corner_x" "$corner_y"
below_corner() { changed_pixels empty clean 0 "$props_top" "$width" $((height - props_top)); }
# The pet walks back to the corner over the place where the mess was.
wait_for_picture clean 15 "the mess is still there" eval '(($(below_corner) < 50))'
echo "changed pixels below the pet's corner after cleaning: $(below_corner)"
echo ok
