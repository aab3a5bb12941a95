#!/usr/bin/env bash
# Props on two monitors side by side: drawn on both, with snow; a mess cleaned by a click while
# a click beside it reaches the window below; a bowl put down in placing mode and placing
# cancelled with Escape and with the right button; the pet above the props window, also after
# that window was shown again.
source "$(dirname "$0")/session.sh"
driver="${MEWLARK_PROPS_DRIVER:?set MEWLARK_PROPS_DRIVER to the built props driver}"

width=2560
start_x
fresh_home
xrandr --setmonitor LEFT 1280/340x800/210+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1280/340x800/210+1280+0 none >/dev/null
# An ordinary window under the props, to show that clicks beside a mess reach it.
xev -geometry 300x200+380+500 -event button >"$shots/xev.log" 2>&1 &
pids+=($!)
xdotool mousemove 1000 300
shot empty

mkfifo "$shots/commands"
exec 5<>"$shots/commands"
"$driver" <&5 >"$shots/driver.log" 2>&1 &
mewlark_pid=$!
pids+=($mewlark_pid)
send() { echo "$*" >&5; }
# Waits up to 15 seconds for a line of the driver's output.
expect_line() {
    for _ in $(seq 75); do
        grep -qx "$1" "$shots/driver.log" && return 0
        sleep 0.2
    done
    fail "the driver never said '$1': $(cat "$shots/driver.log")"
}
expect_line ready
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
xdotool mousemove 200 590 sleep 0.3 click 1
expect_line "cleaned poop"
xdotool mousemove 400 690 sleep 0.3 click 1
for _ in $(seq 50); do grep -q ButtonPress "$shots/xev.log" && break; sleep 0.2; done
grep -q ButtonPress "$shots/xev.log" || fail "a click beside the mess did not reach the window below"
grep -q "cleaned puddle" "$shots/driver.log" && fail "the click beside the puddle cleaned it"

# Placing: the bowl goes where the left button is pressed, even over a mess.
send place 🐟
xdotool mousemove 1600 300
sleep 1
shot placing
# Far from the pet, which follows the pointer and would take a click that lands on it.
xdotool mousemove 2400 150 sleep 0.2 click 1
expect_line "placed 2400 650"
send place 🐟
sleep 0.5
xdotool key Escape
expect_line cancelled
send place 🍗
sleep 0.5
xdotool mousemove 1000 120 sleep 0.2 click 3
[[ $(grep -cx cancelled "$shots/driver.log") == 2 ]] || fail "a right click did not cancel placing"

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
xdotool mousemove 700 300
sleep 3
send underpet tree
sleep 1
pet_above || fail "the props window lies over the pet: $(stacking_order)"
send reshow
sleep 1
pet_above || fail "the props window came back over the pet: $(stacking_order)"
shot pet_on_tree
echo "PASS: screenshots in $shots"
