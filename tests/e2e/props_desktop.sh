#!/usr/bin/env bash
# Props on two monitors side by side: drawn on both, with snow; a mess cleaned by a click while
# a click beside it reaches the window below; a bowl put down in placing mode and placing
# cancelled with Escape and with the right button; the pet above the props window, also after
# that window was shown again.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/props_driver.sh"

width=2560
start_x
fresh_home
xrandr --setmonitor LEFT 1280/340x800/210+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1280/340x800/210+1280+0 none >/dev/null
# An ordinary window under the props, to show that clicks beside a mess reach it.
xev -geometry 300x200+380+500 -event button >"$shots/xev.log" 2>&1 &
pids+=($!)
wait_for 20 "xev showed no window" eval 'xev_window=$(xdotool search --onlyvisible --name "^Event Tester$")'
xdotool mousemove 1000 300
wait_for_still_picture empty 380 480 300 220

start_props_driver
send frame
expect_line "frame 0 0 2560 800"

# The core's y grows upwards from the bottom of the 800-point-high primary monitor.
send add poop 200 200       # on screen at 200, 600
send add puddle 550 200
send add soil 900 200
send add tree 1500 250
send add paperBits:festive 1900 200
send add glassTipped:right 2300 200
send snow on
all_drawn() {
    shot props
    for box in "100 480 200 160" "450 560 200 100" "800 560 200 100" \
        "1400 380 200 220" "1800 560 250 100" "2200 520 200 150"; do
        read -r x y w h <<<"$box"
        (($(changed_pixels props empty "$x" "$y" "$w" "$h") > 100)) || return 1
    done
}
for _ in $(seq 30); do all_drawn && break; sleep 0.5; done
all_drawn || fail "not every prop was drawn on both monitors"

# A click on the poop cleans it; one beside the puddle, over the window below, reaches that.
# The props window takes the pointer over a mess once a frame has seen it there.
xdotool mousemove --sync 200 590
wait_for 10 "the props window did not take the pointer over the poop" pointer_on_props
xdotool click 1
expect_line "cleaned poop"
# The window manager's frame around xev's window is what X names under the pointer.
pointer_on_xev() { xwininfo -tree -id "$(window_under_pointer)" | grep -q "$(printf '0x%x' "$xev_window")"; }
xdotool mousemove --sync 400 690
wait_for 10 "the props window kept the pointer beside the puddle" pointer_on_xev
xdotool click 1
wait_for 10 "a click beside the mess did not reach the window below" grep -q ButtonPress "$shots/xev.log"
grep -q "cleaned puddle" "$shots/driver.log" && fail "the click beside the puddle cleaned it"

# Placing: the bowl goes where the left button is pressed, even over a mess. Once the driver has
# started it, the props window holds the keyboard (for Escape) and takes the pointer everywhere.
run place 🐟
xdotool mousemove --sync 1600 300
wait_for 10 "placing did not take the pointer" pointer_on_props
shot placing
# Far from the pet, which follows the pointer and would take a click that lands on it.
xdotool mousemove --sync 2400 150 click 1
expect_line "placed 2400 650"
run place 🐟
xdotool key Escape
expect_line cancelled
run place 🍗
xdotool mousemove --sync 1000 120
wait_for 10 "placing did not take the pointer" pointer_on_props
xdotool click 3
wait_for 10 "a right click did not cancel placing" eval '(($(grep -cx cancelled "$shots/driver.log") == 2))'

# The pet stands on a prop, above the props window, also after that window came back.
stacking_order() {
    # Both windows bypass the window manager, so the X server's own order of the root's children
    # is what counts; xwininfo lists them top first.
    local ids props pet
    ids=$(xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | tr -d ' ')
    for id in $(xdotool search --onlyvisible --pid "$mewlark_pid"); do
        if [[ $(xdotool getwindowgeometry "$id") == *"2560x800"* ]]; then props=$id; else pet=$id; fi
    done
    local place=0
    for id in $ids; do
        place=$((place + 1))
        (($(printf '%d' "$id") == props)) && echo "props $place"
        (($(printf '%d' "$id") == pet)) && echo "pet $place"
    done | sort | cut -d' ' -f2 | tr '\n' ' '
}
pet_above() {
    read -r pet props <<<"$(stacking_order)"
    [[ -n "$pet" && -n "$props" ]] && ((pet < props))
}
xdotool mousemove --sync 700 300
wait_for_pet_beside_pointer || fail "the pet did not come to the pointer"
run underpet tree
wait_for 10 "the props window lies over the pet" pet_above
run reshow
wait_for 10 "the props window came back over the pet" pet_above
shot pet_on_tree
echo "PASS: screenshots in $shots"
