#!/usr/bin/env bash
# The care panel opens from the menu on the pet, buys a food with a click (the balance and the
# stock change on screen and in the care file), makes an extra the goal on the Goals tab and
# shows the goal strip; a tired pet's panel has no strong pink laser button; Escape hides the
# panel. Prints how much memory opening the panel adds.
source "$(dirname "$0")/session.sh"

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$mewlark_pid/status"; }

# Right-clicks the pet once its window takes the mouse, and picks the menu's first command, "Care for …". Sets px py pw ph to the panel's inner rectangle once it shows,
# and menu_rss to the memory in use while the menu was open.
open_panel() {
    local before menu=""
    before=$(xdotool search --onlyvisible --pid "$mewlark_pid" | sort)
    for attempt in $(seq 5); do
        # Resting beside the pointer, the pet does not step away from a pointer moved 20 points
        # towards it.
        wait_for_feet_still || fail "the pet did not come to rest"
        point_at_pet "$fx" $((fy - 30))
        xdotool click 3
        for _ in $(seq 25); do
            menu=$(comm -13 <(echo "$before") \
                <(xdotool search --onlyvisible --pid "$mewlark_pid" | sort))
            [[ -n "$menu" ]] && break 2
            sleep 0.2
        done
        shot "no-menu-$attempt"
        echo "no menu after right-click $attempt (screenshot no-menu-$attempt)"
        xdotool key Escape mousemove --sync 1000 650
    done
    [[ -n "$menu" ]] || fail "right-clicking the pet opened no menu"
    menu_rss=$(rss_kb)
    shot menu
    # "Care for …" is the third line, under the balance and the mood.
    eval "$(xdotool getwindowgeometry --shell "$(head -1 <<<"$menu")")"
    xdotool mousemove --sync $((X + 60)) $((Y + 55)) click 1
    local window=""
    for _ in $(seq 50); do
        window=$(xdotool search --onlyvisible --name "^Care for " 2>/dev/null | head -1) || true
        [[ -n "$window" ]] && break
        sleep 0.2
    done
    [[ -n "$window" ]] || fail "no care panel after choosing Care for … in the menu"
    local info
    info=$(xwininfo -id "$window")
    px=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    py=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    pw=$(awk '/Width:/ {print $2}' <<<"$info")
    ph=$(awk '/Height:/ {print $2}' <<<"$info")
    echo "care panel $(xdotool getwindowname "$window") at $px,$py size ${pw}x$ph"
    ((pw == 400)) || fail "the panel is $pw wide, not 400"
    # Away from the panel, once its buttons no longer show the pointer over them.
    xdotool mousemove --sync 1200 100
    wait_for_still_picture panel "$px" "$py" "$pw" "$ph"
}

# Waits up to 10 seconds for the care file to match an extended regular expression.
wait_for_care() {
    for _ in $(seq 50); do
        grep -Eq "$1" "$care_file" 2>/dev/null && return 0
        sleep 0.2
    done
    fail "the care file never matched $1: $(cat "$care_file")"
}

export MEWLARK_DEBUG=1
start_x
fresh_home
care_file="$XDG_DATA_HOME/Mewlark/care-dog.json"
xdotool mousemove 1000 650
shot empty
start_mewlark_past_its_scene
before=$(rss_kb)
open_panel
after=$(rss_kb)
echo "memory: ${before} kB before the menu, ${menu_rss} kB with the menu open," \
    "${after} kB with the panel: the panel added $((after - menu_rss)) kB"
cp "$shots/panel.png" "$shots/food.png"
((after - menu_rss < 16384)) || fail "opening the panel added $((after - menu_rss)) kB"
(($(pink_pixels food "$px" "$py" "$pw" "$ph") > 9000)) || fail "no pink laser button"

# Buy a Tasty treat, the second food row: its buy button sits at the right edge.
xdotool mousemove --sync $((px + pw - 54)) $((py + 319)) click 1
wait_for_care '"treat":1'
# The purchase saved the whole state: the first day's 30 + 10, plus what was earned, less 10.
field() { grep -Eo "\"$1\":[0-9]+" "$care_file" | cut -d: -f2; }
(($(field points) == 30 + 10 + $(field totalEarned) - 10)) || fail "the treat cost other than 10"
xdotool mousemove --sync 1200 100
# The balance (top right) and the treat's stock (second row, before the buttons) changed.
wait_for_picture bought 10 "balance unchanged" \
    eval '(($(changed_pixels food bought $((px + 300)) "$py" 100 60) > 20))'
(($(changed_pixels food bought $((px + 215)) $((py + 305)) 35 30) > 5)) || fail "stock unchanged"

# Goals: make the Mischief pack, the first extra, the goal; the strip appears above the tabs.
xdotool mousemove --sync $((px + 290)) $((py + 245)) click 1
wait_for_change goals bought "$px" $((py + 270)) "$pw" 150 2000 || fail "the Goals tab did not show"
xdotool mousemove --sync $((px + 98)) $((py + 358)) click 1
wait_for_care '"goal":"mischief"'
xdotool mousemove --sync 1200 100
wait_for_picture goal-strip 10 "no goal strip" \
    eval '(($(changed_pixels goals goal-strip "$px" $((py + 230)) "$pw" 60) > 500))'

# A tired pet: no full pink laser button, only the bars' pink and red remain.
kill "$mewlark_pid"
wait "$mewlark_pid" 2>/dev/null || true
sed -i -E 's/"energy":[0-9.]+/"energy":10/' "$care_file"
start_mewlark
wait_for_launch_scene
open_panel
cp "$shots/panel.png" "$shots/tired.png"
tired_pink=$(pink_pixels tired "$px" "$py" "$pw" "$ph")
echo "pink pixels on the tired pet's panel: $tired_pink"
((tired_pink < 6000)) || fail "the laser button of a tired pet looks enabled"

# Escape hides the panel.
xdotool mousemove --sync $((px + 200)) $((py + 20)) click 1 key Escape
for _ in $(seq 25); do
    xdotool search --onlyvisible --name "^Care for " >/dev/null 2>&1 || break
    sleep 0.2
done
xdotool search --onlyvisible --name "^Care for " >/dev/null 2>&1 && fail "Escape left the panel open"
echo "ok: screenshots in $shots"
