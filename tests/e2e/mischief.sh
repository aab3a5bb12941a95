#!/usr/bin/env bash
# With the debug log on and MEWLARK_MISCHIEF naming a scene, the pet stages that scene a second
# after launch: the debug lines come in order and the props stay on the desktop afterwards.
# Usage: mischief.sh <pet> <scene>
source "$(dirname "$0")/session.sh"
pet="${1:?pet}"
scene="${2:?scene}"

# The pointer rests in the top-right corner, so the pet waits there, above every spot a scene
# may use (spots keep 130 points from the screen's edges).
corner_x=$((width - 10))
corner_y=10
props_top=70

# Waits up to $2 seconds for a log line starting with $1 after line $3; prints its line number.
# A small nudge of the pointer keeps the pet from getting bored of a resting pointer meanwhile.
wait_for_line() {
    local text="$1" limit="$2" after="$3"
    for i in $(seq $((limit * 5))); do
        local n
        n=$(tail -n +"$((after + 1))" "$shots/mewlark.log" | grep -n -F -m1 "[mewlark] $text" | cut -d: -f1)
        if [[ -n "$n" ]]; then
            echo $((after + n))
            return 0
        fi
        ((i % 10 == 0)) && xdotool mousemove $((corner_x - i % 20 / 10)) "$corner_y"
        sleep 0.2
    done
    fail "no \"$text\" line within $limit s: $(cat "$shots/mewlark.log")"
}

start_x
fresh_home
echo "{\"petID\": \"$pet\"}" >"$XDG_CONFIG_HOME/Mewlark/settings.json"
xdotool mousemove "$corner_x" "$corner_y"
shot empty

export MEWLARK_DEBUG=1 MEWLARK_MISCHIEF="$scene"
start_mewlark
line=$(wait_for_line "mischief: $scene" 10 0)
shot staged
if [[ "$scene" == zoomies ]]; then
    wait_for_change running empty 0 "$props_top" "$width" $((height - props_top)) 501 ||
        fail "the pet did not run off"
    echo "pet pixels away from the corner while running:" \
        "$(changed_pixels empty running 0 "$props_top" "$width" $((height - props_top)))"
else
    line=$(wait_for_line "event: $scene" 20 "$line")
    shot event
    line=$(wait_for_line "finished: $scene · props now: [" 10 "$line")
    sed -n "${line}p" "$shots/mewlark.log"
    if [[ "$scene" == stealSock ]]; then
        shot carried
        line=$(wait_for_line "sock dropped" 15 "$line")
        shot dropped
    fi
fi

# Back beside the resting pointer, the pet leaves the rest of the desktop to the props.
back_in_corner() { wait_for_feet_still && ((fy < props_top)); }
wait_for 60 "the pet did not come back to the pointer's corner" back_in_corner
shot after
left=$(changed_pixels empty after 0 "$props_top" "$width" $((height - props_top)))
echo "changed pixels below the pet's corner: $left"
if [[ "$scene" == zoomies ]]; then
    ((left < 50)) || fail "zoomies left something behind"
else
    ((left > 100)) || fail "no props left on the desktop"
    echo "props at $(changed_box empty after 0 "$props_top" "$width" $((height - props_top)))"
fi
echo ok
