#!/usr/bin/env bash
# A food chosen in the menu's Feed submenu follows the pointer until a click puts its bowl down
# there; only then is one taken from the stock.
source "$(dirname "$0")/session.sh"

# Pixels of the kibble bowl's blue (the pets have none) in the rectangle x y w h of a screenshot.
blue_pixels() {
    convert "$shots/$1.png" -crop "${4}x${5}+${2}+${3}" +repage \
        -fx 'b > 0.8 && r < 0.6' -format '%[fx:int(mean*w*h+0.5)]' info:
}

start_x
start_tray
fresh_home
xdotool mousemove 300 300
start_mewlark
care_file=$(ls "$XDG_DATA_HOME"/Mewlark/care-*.json)
(($(care_number kibble "$care_file") == 3)) || fail "a new pet should have 3 kibble"
shot before

open_tray_menu
xdotool key Down Down Down Right Return # Feed, then its first food: the kibble
sleep 0.5
xdotool mousemove 900 550
sleep 0.5
shot placing
(($(care_number kibble "$care_file") == 3)) || fail "charged before the bowl was down"
xdotool click 1
for _ in $(seq 50); do
    (($(care_number kibble "$care_file") == 2)) && break
    sleep 0.2
done
(($(care_number kibble "$care_file") == 2)) || fail "no kibble was taken for the bowl"
xdotool mousemove 300 300
sleep 0.5
shot placed
bowl=$(blue_pixels placed 860 500 80 70)
echo "blue pixels where the bowl went down: $bowl"
((bowl > 50)) || fail "no bowl where the click was"
echo ok
