#!/usr/bin/env bash
# The pet runs after the pointer and stops beside it, is petted with hearts, is carried and
# dropped where released, stays there, and falls asleep when the pointer rests.
source "$(dirname "$0")/session.sh"

# Pixels of a strong pink or red, the hearts' colour (the pets themselves have none), in a
# screenshot.
pink_pixels() {
    convert "$shots/$1.png" -fx 'r > 0.78 && g < 0.5 && b < 0.67' \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

near() { (($1 > $3 - $5 && $1 < $3 + $5 && $2 > $4 - $5 && $2 < $4 + $5)); }

# Waits up to 20 seconds for the pet's feet to rest within $3 points of $1,$2 (the same place
# on two looks half a second apart); sets fx and fy to where they are.
wait_for_feet_near() {
    local previous=""
    for _ in $(seq 40); do
        read -r fx fy <<<"$(pet_feet)"
        [[ "$previous" == "$fx $fy" ]] && near "$fx" "$fy" "$1" "$2" "$3" && return 0
        previous="$fx $fy"
        sleep 0.5
    done
    return 1
}

start_x
fresh_home
# The debug log also starts a scene of mischief a second after launch: a tail chase leaves no
# props behind, and the checks below begin once it is over.
export MEWLARK_DEBUG=1 MEWLARK_MISCHIEF=tailChase
xdotool mousemove 1000 650
start_mewlark
xdotool mousemove --sync 300 300
wait_for_log "finished: tailChase · props now: []" 30 || fail "the launch's tail chase did not end"

# Chase: the pet runs to stand left of and below the pointer (105 and 62 points at size 0.6).
xdotool mousemove --sync 1000 450
for i in 1 2 3; do
    sleep 0.15
    shot "chase-$i"
done
wait_for_feet_near 937 487 20 || fail "the pet did not stop beside the pointer (feet at $fx,$fy)"
shot arrived
echo "pet settled with its feet at $fx,$fy for a pointer at 1000,450"

# Carrying: press on the pet, drag it away by the given amount, release; it must land moved by
# that much, since it is held where it was picked up (it trails the pointer a little).
carry() {
    local shift_x="$1" shift_y="$2" px py
    read -r fx fy <<<"$(pet_feet)"
    px=$fx
    py=$((fy - 30))
    # The window takes clicks once a frame has seen the pointer over the pet.
    xdotool mousemove --sync "$px" "$py" sleep 0.1 mousedown 1
    for step in $(seq 1 20); do
        xdotool mousemove --sync $((px + step * shift_x / 20)) $((py + step * shift_y / 20))
        sleep 0.03
    done
    shot carried
    xdotool mouseup 1
    wait_for_feet_near $((fx + shift_x)) $((fy + shift_y)) 25 ||
        fail "the pet was not dropped where released (feet at $fx,$fy)"
    shot dropped
    echo "dropped with its feet at $fx,$fy"
}

carry -500 100
xdotool mousemove --sync 1100 200
sleep 2
read -r kx ky <<<"$(pet_feet)"
shot parked
((kx == fx && ky == fy)) || fail "the dropped pet did not stay put (moved to $kx,$ky)"

# Petting: a click on the parked pet brings hearts. Parked and far from the pointer, it has no
# reason to make hearts of its own, so wait for any earlier ones to fade first.
for _ in $(seq 20); do
    shot before-petting
    (($(pink_pixels before-petting) < 30)) && break
    sleep 0.5
done
before=$(pink_pixels before-petting)
xdotool mousemove --sync "$fx" $((fy - 30)) sleep 0.1 click 1
petted=0
for i in $(seq 10); do
    shot "petted-$i"
    after=$(pink_pixels "petted-$i")
    ((after > before + 40)) && petted=1 && break
    sleep 0.2
done
echo "pink pixels before $before, after petting $after"
((petted)) || fail "no hearts after petting"

# Sleep: carried off and parked again, with the pointer resting far away for over 25 seconds.
sleep 1.5
carry 300 0
xdotool mousemove --sync 1200 100
mark_log
wait_for_log asleep 60 || fail "the pet did not fall asleep"
for i in 1 2 3 4 5; do sleep 0.5; shot asleep-$i; done
echo "ok: screenshots in $shots"
