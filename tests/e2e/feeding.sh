#!/usr/bin/env bash
# With the debug log on, 14 seconds after launch a kibble bowl is put down beside the pet; the pet
# walks over and eats it; the care file then holds one kibble fewer and a fuller pet.
source "$(dirname "$0")/session.sh"

start_x
fresh_home
unset MEWLARK_SKIP_FEEDING_SELFTEST # this test is about that meal
export MEWLARK_DEBUG=1
# The bowl goes 400 points right of the pet, which starts at the pointer.
xdotool mousemove 300 450
start_mewlark
wait_for_log "bowl placed" 30 || fail "no bowl placed: $(cat "$shots/mewlark.log")"
wait_for_picture bowl 10 "no bowl to be seen" eval '(($(blue_pixels bowl 0 0 "$width" "$height") > 50))'
for _ in $(seq 150); do
    grep -q "^\[mewlark\] finished: eat " "$shots/mewlark.log" && break
    sleep 0.2
done
grep -q "^\[mewlark\] finished: eat " "$shots/mewlark.log" ||
    fail "the pet did not eat: $(tail "$shots/mewlark.log")"
shot eaten

care_file=$(ls "$XDG_DATA_HOME"/Mewlark/care-*.json)
for _ in $(seq 50); do
    hunger=$(care_number hunger "$care_file")
    ((${hunger%.*} >= 95)) && break
    sleep 0.2
done
kibble=$(care_number kibble "$care_file")
echo "after the meal: hunger $hunger, kibble $kibble"
((kibble == 2)) || fail "the care file holds $kibble kibble, not 2"
((${hunger%.*} >= 95)) || fail "the pet is not fuller: hunger $hunger"
echo ok
