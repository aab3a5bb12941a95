#!/usr/bin/env bash
# With the "seasonal" extra unlocked and the decorations switched on in the settings, the tree
# stands at the bottom right, snow falls and the pet wears the santa hat. The pet's seasonal scene,
# forced by MEWLARK_MISCHIEF, runs to its end; asked again from the menu once the tree stands, it
# is played at the tree. Switching the decorations off in the menu takes tree, snow and hat away.
# Usage: christmas.sh <pet> <scene> <prop the scene leaves>
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/menu.sh"
pet="${1:?pet}"
scene="${2:?scene}"
leaves="${3:?prop}"

# The pet rests by the pointer, left of the tree and away from the left third, where only snow
# moves.
rest_x=760
rest_y=300
snow_box=(0 0 420 "$height")
# The tree's crown: the visible frame is the whole screen, so the tree's foot is at
# (width - 130, 30 up from the bottom).
tree_box=($((width - 165)) $((height - 110)) 70 60)

# Waits up to $2 seconds for a log line starting with $1 after the mark; prints it.
wait_for_start() {
    local text="$1" seconds="$2" found
    for _ in $(seq $((seconds * 5))); do
        found=$(tail -n +$((log_mark + 1)) "$shots/mewlark.log" | grep -m1 -F "[mewlark] $text") &&
            { echo "$found"; return 0; }
        sleep 0.2
    done
    fail "no \"$text\" line within $seconds s: $(cat "$shots/mewlark.log")"
}

# Waits until the pet stands still by the resting pointer; sets fx fy to its feet.
wait_for_pet_at_rest() {
    local last=""
    for _ in $(seq 60); do
        sleep 0.5
        read -r fx fy <<<"$(pet_feet)" || continue
        ((fx > rest_x - 200 && fx < rest_x + 200)) && [[ "$fx $fy" == "$last" ]] && return 0
        last="$fx $fy"
    done
    fail "the pet did not settle by the pointer (feet at $last)"
}

# Opens the pet's menu with a right click on its middle. A free pet resting by the pointer is
# first carried a few points: the press rebuilds the menu (which otherwise shows the state of its
# last rebuild) and leaves the pet parked, so it stays put under the pointer. A parked pet (after
# a scene asked for from the menu) is clicked where it stands. Call after mark_log.
open_pet_menu() {
    wait_for_feet_still || fail "the pet did not come to rest"
    eval "$(xdotool getmouselocation --shell)"
    if ((fx > X - 200 && fx < X + 200 && fy > Y && fy < Y + 120)); then
        spot_on_resting_pet
        point_at_pet "$px" "$py"
        xdotool mousedown 1
        drag_by "$px" "$py" -30 0 5
        xdotool mouseup 1
        wait_for_log "dropped" || fail "the pet was not carried"
        wait_for_feet_still
    fi
    point_at_pet "$fx" $((fy - 30))
    open_menu 3 "$fx" $((fy - 30))
}

# Brings the pet back to the resting pointer, parked or busy as it may be (a parked pet gets bored
# and makes mischief of its own): a second start of Mewlark summons the running one.
call_pet_back() {
    xdotool mousemove --sync "$rest_x" "$rest_y"
    "$mewlark" >/dev/null 2>&1 || fail "a second start of Mewlark failed"
    wait_for_pet_at_rest
}

# Pixels of the santa hat's red inside the pet's window in screenshot $1.
hat_pixels() {
    eval "$(xdotool getwindowgeometry --shell "$(pet_window)")"
    convert "$shots/$1.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
        -fill black +opaque 'rgb(219,33,41)' -fill white -opaque 'rgb(219,33,41)' \
        -format '%[fx:int(mean*w*h)]' info:
}

start_x
fresh_home
echo "{\"petID\": \"$pet\", \"christmas\": true}" >"$XDG_CONFIG_HOME/Mewlark/settings.json"
mkdir -p "$XDG_DATA_HOME/Mewlark"
echo '{"unlocked": ["seasonal"]}' >"$XDG_DATA_HOME/Mewlark/care-$pet.json"
xdotool mousemove "$rest_x" "$rest_y"
shot empty

export MEWLARK_DEBUG=1 MEWLARK_MISCHIEF="$scene"
start_mewlark
wait_for_start "christmas: true" 15 >/dev/null
# The launch's scene may start before the first care step has put the tree up, and then is
# played where the pet happens to stand.
wait_for_start "finished: $scene" 40

wait_for_pet_at_rest
shot festive
wait_for_change festive-later festive "${snow_box[@]}" 21 || true
tree=$(changed_pixels empty festive "${tree_box[@]}")
snow=$(changed_pixels festive festive-later "${snow_box[@]}")
hat=$(hat_pixels festive)
echo "tree: $tree changed pixels; snow: $snow pixels moved; hat: $hat red pixels"
((tree > 300)) || fail "no tree at the bottom right"
((snow > 20)) || fail "no snow falling"
((hat > 20)) || fail "the pet wears no hat"

# The pet may have gone off on a scene of its own meanwhile, and the menu shows that truthfully.
call_pet_back
mark_log
open_pet_menu
expect_entry "Christmas decorations [x]"
expect_entry "Christmas dinner"
choose "Get up to mischief"
wait_for_start "mischief: $scene" 10 >/dev/null
wait_for_start "event: $scene" 30 >/dev/null
shot scene
finished=$(wait_for_start "finished: $scene" 10)
echo "$finished"
[[ "$finished" == *"tree"*"$leaves"* ]] || fail "the scene was not played at the tree"

mark_log
open_pet_menu
choose "Christmas decorations"
wait_for_start "christmas: false" 10 >/dev/null
grep -q '"christmas": false' "$XDG_CONFIG_HOME/Mewlark/settings.json" ||
    fail "the choice was not stored: $(cat "$XDG_CONFIG_HOME/Mewlark/settings.json")"
call_pet_back
shot plain
tree=$(changed_pixels empty plain "${tree_box[@]}")
hat=$(hat_pixels plain)
echo "after switching off: tree $tree changed pixels, hat $hat red pixels"
((tree < 50)) || fail "the tree stayed"
((hat == 0)) || fail "the hat stayed"
echo "ok: screenshots in $shots"
