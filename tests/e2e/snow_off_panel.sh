#!/usr/bin/env bash
# While it snows, the care panel stays clear: the flakes fall beside it and never over its words.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/menu.sh"

start_x
fresh_home
echo '{"petID": "cat", "christmas": true}' >"$XDG_CONFIG_HOME/Mewlark/settings.json"
mkdir -p "$XDG_DATA_HOME/Mewlark"
echo '{"unlocked": ["seasonal"]}' >"$XDG_DATA_HOME/Mewlark/care-cat.json"
# The pet rests at the left, away from the panel in the middle of the screen.
xdotool mousemove 200 300
start_debug_mewlark
wait_for_log "finished: tailChase · props now: [tree]" 30 || fail "the launch's tail chase did not end"
wait_for_pet_beside_pointer || fail "the pet did not come to the pointer"
spot_on_resting_pet
point_at_pet "$px" "$py"
open_menu 3 "$px" "$py"
choose "Care for Mochi…"
panel=""
wait_until eval 'panel=$(xdotool search --onlyvisible --name "^Care for " | head -1); [[ -n $panel ]]' ||
    fail "no care panel"
xdotool mousemove 200 300
geometry() { xdotool getwindowgeometry "$panel" | tr -d '\n'; }
# The panel may still grow once as its rows settle: compare two pictures of one layout.
for attempt in 1 2 3; do
    before=$(geometry)
    shot panel
    wait_for_change panel-later panel 0 0 "$width" "$height" 21 || fail "no snow falling"
    [[ $(geometry) == "$before" ]] && break
    echo "the panel changed size; again"
done
# xwininfo, not xdotool, for the panel's own area: xdotool adds the title bar to its y.
info=$(xwininfo -id "$panel")
X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
moved=$(changed_pixels panel panel-later "$X" "$Y" "$WIDTH" "$HEIGHT")
echo "care panel at $X,$Y size ${WIDTH}x$HEIGHT: $moved pixels changed in it while snow fell"
((moved == 0)) || fail "snow fell over the care panel"
echo ok
