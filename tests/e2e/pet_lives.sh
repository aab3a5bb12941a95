#!/usr/bin/env bash
# The pet runs after the pointer and stops beside it, is petted with hearts, is carried and
# dropped where released, stays there, and falls asleep when the pointer rests.
source "$(dirname "$0")/session.sh"

near() { (($1 > $3 - $5 && $1 < $3 + $5 && $2 > $4 - $5 && $2 < $4 + $5)); }

start_x
fresh_home
xdotool mousemove 1000 650
start_mewlark_past_its_scene
xdotool mousemove --sync 300 300

# Chase: the pet runs to stand 37 points below the pointer and 63 to the side it came from.
xdotool mousemove --sync 1000 450
for i in 1 2 3; do
    shot "chase-$i"
done
arrived=0
for _ in $(seq 20); do
    wait_for_feet_still && { near "$fx" "$fy" 937 487 20 || near "$fx" "$fy" 1063 487 20; } &&
        arrived=1 && break
done
((arrived)) || fail "the pet did not stop beside the pointer (feet at $fx,$fy)"
shot arrived
echo "pet settled with its feet at $fx,$fy for a pointer at 1000,450"

# Carrying: press on the pet, drag it by the given amount in two halves and release. Held, the
# pet moves exactly as the pointer does; let go, it stays where it was. The pet must be resting
# beside the pointer: the press comes 20 points towards it, too little a move for the pet to
# step away from under the pointer.
carry() {
    local half_x=$(($1 / 2)) half_y=$(($2 / 2)) px py side=1
    wait_for_feet_still || fail "the pet did not come to rest before being carried"
    eval "$(xdotool getmouselocation --shell)"
    ((X < fx)) && side=-1
    px=$((X - side * 20))
    py=$Y
    point_at_pet "$px" "$py"
    mark_log
    xdotool mousedown 1
    drag_by "$px" "$py" "$half_x" "$half_y"
    wait_for_log "picked up" || fail "the pet was not picked up"
    wait_for_feet_still
    local mid_x=$fx mid_y=$fy
    drag_by $((px + half_x)) $((py + half_y)) "$half_x" "$half_y"
    wait_for_feet_still
    shot carried
    echo "carried from $mid_x,$mid_y to $fx,$fy by a pointer moving $half_x,$half_y"
    near $((fx - mid_x)) $((fy - mid_y)) "$half_x" "$half_y" 10 ||
        fail "the carried pet did not move with the pointer"
    xdotool mouseup 1
    wait_for_log dropped || fail "the pet was not dropped"
    local held_x=$fx held_y=$fy
    wait_for_feet_still
    shot dropped
    echo "dropped with its feet at $fx,$fy"
    near "$fx" "$fy" "$held_x" "$held_y" 3 || fail "the pet was not dropped where released"
}

carry -500 100
xdotool mousemove --sync 1100 200
feet_at() { [[ "$(pet_feet)" == "$1 $2" ]]; }
holds_for 2 "the dropped pet did not stay put at $fx,$fy" feet_at "$fx" "$fy"
shot parked

# Petting: a click on the parked pet brings hearts. Parked and far from the pointer, it has no
# reason to make hearts of its own, so wait for any earlier ones to fade first.
for _ in $(seq 20); do
    shot before-petting
    (($(pink_pixels before-petting) < 30)) && break
    sleep 0.5
done
before=$(pink_pixels before-petting)
point_at_pet "$fx" $((fy - 30))
xdotool click 1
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
# Petted awake, the pet is free again and may pounce at the pointer on it: it is carried from
# beside the resting pointer, as the first time.
xdotool mousemove --sync 700 450
wait_for_pet_beside 700 450 || fail "the petted pet did not come to the pointer: feet at $fx,$fy"
carry 300 0
xdotool mousemove --sync 1200 100
mark_log
wait_for_log asleep 60 || fail "the pet did not fall asleep"
shot asleep
echo "ok: screenshots in $shots"
