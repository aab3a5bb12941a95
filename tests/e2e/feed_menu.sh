#!/usr/bin/env bash
# A food chosen in the menu's Feed submenu follows the pointer until a click puts its bowl down
# there; only then is one taken from the stock.
source "$(dirname "$0")/session.sh"

start_x
start_tray
fresh_home
xdotool mousemove 300 300
start_mewlark
care_file=$(ls "$XDG_DATA_HOME"/Mewlark/care-*.json)
(($(care_number kibble "$care_file") == 3)) || fail "a new pet should have 3 kibble"
shot before

click_tray_icon
xdotool key Down Down Down Right Return # Feed, then its first food: the kibble
xdotool mousemove 900 550
wait_for 10 "choosing the kibble started no placing" pointer_on_props
shot placing
(($(care_number kibble "$care_file") == 3)) || fail "charged before the bowl was down"
xdotool click 1
for _ in $(seq 50); do
    (($(care_number kibble "$care_file") == 2)) && break
    sleep 0.2
done
(($(care_number kibble "$care_file") == 2)) || fail "no kibble was taken for the bowl"
xdotool mousemove 300 300
wait_for_picture placed 10 "no bowl where the click was" eval '(($(blue_pixels placed 860 500 80 70) > 50))'
echo "blue pixels where the bowl went down: $(blue_pixels placed 860 500 80 70)"
echo ok
