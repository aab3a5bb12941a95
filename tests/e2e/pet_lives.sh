#!/usr/bin/env bash
# The pet runs after the pointer and stops beside it, is petted with hearts, is carried and
# dropped where released, stays there, and falls asleep when the pointer rests.
source "$(dirname "$0")/session.sh"

# The middle of what changed between two screenshots, as "x y".
changed_centre() {
    read -r x y w h <<<"$(changed_box "$1" "$2")"
    echo $((x + w / 2)) $((y + h / 2))
}

# Pixels of a strong pink or red, the hearts' colour (the pets themselves have none), in a
# screenshot.
pink_pixels() {
    convert "$shots/$1.png" -fx 'r > 0.78 && g < 0.5 && b < 0.67' \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

near() { (($1 > $3 - $5 && $1 < $3 + $5 && $2 > $4 - $5 && $2 < $4 + $5)); }

start_x
fresh_home
xdotool mousemove 1000 650
sleep 0.5
shot empty

start_mewlark
xdotool mousemove --sync 300 300
sleep 3

# Chase: the pet runs to stand left of and below the pointer (105 and 62 points at size 0.6).
xdotool mousemove --sync 1000 450
for i in 1 2 3 4 5 6; do
    sleep 0.15
    shot "chase-$i"
done
sleep 3
shot arrived
# Its feet, the bottom of what changed, are what is placed; hearts may float above it.
read -r x y w h <<<"$(changed_box empty arrived)"
echo "pet settled with its feet around $((x + w / 2)),$((y + h)) for a pointer at 1000,450"
near $((x + w / 2)) $((y + h)) 937 487 60 || fail "the pet did not stop beside the pointer"

# Carrying: press on the pet, drag it away, release; it stays where it was let go. Sets px, py
# (the press point) and h (the pet's height) for the checks.
carry() {
    local shift_x="$1" shift_y="$2"
    shot before-drag
    read -r x y w h <<<"$(changed_box empty before-drag)"
    px=$((x + w / 2))
    py=$((y + h * 3 / 4))
    # The window takes clicks once a frame has seen the pointer over the pet.
    xdotool mousemove --sync "$px" "$py" sleep 0.05 mousedown 1
    for step in $(seq 1 20); do
        xdotool mousemove --sync $((px + step * shift_x / 20)) $((py + step * shift_y / 20))
        sleep 0.03
    done
    shot carried
    xdotool mouseup 1
    sleep 1
    shot dropped
}

sleep 2
carry -500 100
read -r dx dy <<<"$(changed_centre empty dropped)"
echo "dropped around $dx,$dy, released at $((px - 500)),$((py + 100))"
near "$dx" "$((dy + h / 4))" $((px - 500)) $((py + 100)) 60 || fail "the pet was not dropped where released"
xdotool mousemove --sync 1100 200
sleep 2
shot parked
read -r kx ky <<<"$(changed_centre empty parked)"
near "$kx" "$ky" "$dx" "$dy" 30 || fail "the dropped pet did not stay put"

# Petting: a click on the parked pet brings hearts. Parked and far from the pointer, it has no
# reason to make hearts of its own, so wait for any earlier ones to fade first.
for _ in $(seq 10); do
    shot before-petting
    (($(pink_pixels before-petting) < 30)) && break
    sleep 0.5
done
before=$(pink_pixels before-petting)
read -r x y w h <<<"$(changed_box empty before-petting)"
xdotool mousemove --sync $((x + w / 2)) $((y + h * 3 / 4)) sleep 0.05 click 1
sleep 0.4
shot petted
after=$(pink_pixels petted)
echo "pink pixels before $before, after petting $after"
((after > before + 40)) || fail "no hearts after petting"

# Sleep: carried off and parked again, with the pointer resting far away for over 25 seconds.
sleep 1.5
carry 300 0
read -r x y w h <<<"$(changed_box empty dropped)"
xdotool mousemove --sync 1200 100
sleep 27
shot asleep
# Curled up, the pet lies low: well under the height it sat at. The band starts a quarter of the
# way down, so the letters floating up from it stay out.
read -r _ _ sw sh <<<"$(changed_box empty asleep $((x - 80)) $((y + h / 4)) $((w + 160)) "$h")"
echo "sitting ${w}x$h, asleep ${sw}x$sh below the band's top"
((sh * 10 < h * 6)) || fail "the pet did not curl up to sleep"
echo "ok: screenshots in $shots"
