#!/usr/bin/env bash
# "Play laser chase" from the menu puts a red dot under the pointer with the time and score at
# the top; 45 seconds later the game is over and its paw points are in the care file.
source "$(dirname "$0")/session.sh"

# Pixels of the dot's red rings (the core is pink) in a 24 x 24 box around $2,$3 of a screenshot.
red_pixels() {
    convert "$shots/$1.png" -crop "24x24+$(($2 - 12))+$(($3 - 12))" +repage \
        -fx 'r > 0.7 && g < 0.4 && b < 0.45' -format '%[fx:int(mean*w*h+0.5)]' info:
}

start_x
start_tray
fresh_home
xdotool mousemove 700 400
start_mewlark
care_file=$(ls "$XDG_DATA_HOME"/Mewlark/care-*.json)
points=$(care_number points "$care_file")
shot before
(($(red_pixels before 700 400) < 10)) || fail "red under the pointer before the game"

click_tray_icon
shot menu
xdotool key Down Down Return # the first entry that can be chosen is the care panel
started=$SECONDS
for _ in $(seq 25); do
    shot game
    (($(red_pixels game 700 400) >= 30)) && break
    sleep 0.2
done
echo "red pixels around the pointer: $(red_pixels game 700 400)"
(($(red_pixels game 700 400) >= 30)) || fail "no laser dot under the pointer"

# The pointer rests where the pet can reach it, so closeness scores all along.
for _ in $(seq 300); do
    grep -q '"gamesPlayed":1' "$care_file" && break
    sleep 0.2
done
grep -q '"gamesPlayed":1' "$care_file" || fail "the game did not end: $(cat "$care_file")"
echo "game over after $((SECONDS - started)) s"
((SECONDS - started >= 44)) || fail "the game ended early"
best=$(care_number bestScore "$care_file")
now=$(care_number points "$care_file")
echo "score $best, paw points $points -> $now"
((best >= 2)) || fail "a score of $best"
((now >= points + best / 2)) || fail "the game's paw points were not credited"
wait_for_picture over 10 "the dot stayed after the game" eval '(($(red_pixels over 700 400) < 10))'
echo ok
