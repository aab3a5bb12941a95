#!/usr/bin/env bash
# The menu opens by a right click on the pet while no tray is running, then through the tray
# icon once a tray host starts; its entries are all there, and choosing them changes the size,
# the pet, the sounds and the login entry, hides and shows the pet, and Ctrl+Q quits while it is
# open. The debug log says what each opened menu showed.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/menu.sh"

settings() { cat "$XDG_CONFIG_HOME/Mewlark/settings.json" 2>/dev/null || true; }
# Read anew on each look: a file handed over as <(settings) is read once, on the first.
settings_hold() { settings | grep -qF -- "$1"; }

# The balance changes as the pet earns points by itself.
expect_header() {
    grep -qE -- "^$1 · [0-9]+ paw points \(disabled\) \| " <<<"$menu" ||
        fail "the menu does not start with $1's balance: $menu"
}

# The pet's window: wider than the tray icon, narrower than the props window over the screen.
pet_window() {
    for id in $(xdotool search --onlyvisible --pid "$mewlark_pid" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        ((WIDTH > 200 && WIDTH < width)) && echo "$id" && return 0
    done
    return 1
}

tray_icon() {
    for id in $(xdotool search --class mewlark 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        ((WIDTH <= 64 && WIDTH > 8 && Y > height - 40)) && echo "$X $Y $WIDTH" && return 0
    done
    return 1
}

start_x
fresh_home
start_sound_server
autostart="$XDG_CONFIG_HOME/autostart/mewlark.desktop"
xdotool mousemove 640 400
shot empty

# No tray yet: one line on standard error, and the pet's right-click menu.
start_mewlark_past_its_scene
xdotool mousemove --sync 660 420 # the scene took the pet away; this calls it back
wait_for_pet_beside_pointer || fail "the pet did not come to the pointer"
shot pet
[[ $(grep -c "no system tray is running" "$shots/mewlark.log") == 1 ]] ||
    fail "no single word about the missing tray: $(cat "$shots/mewlark.log")"
spot_on_resting_pet
point_at_pet "$px" "$py"
open_menu 3 "$px" "$py"
shot right-click-menu
expect_header Biscuit
for entry in "Care for Biscuit… (Ctrl+C)" \
    "Play laser chase (Ctrl+L)" "Feed { 🥣  Crunchy kibble  ×3 | 🍪  Tasty treat  ×0 (disabled)" \
    "Nap time (stop chasing) | Hide Biscuit | Bring Biscuit to the cursor | Get up to mischief" \
    "Pets { Biscuit [x] | Mochi | Open pets folder… | Add a pet from a file… | Reload pets }" \
    "Size { Tiny | Normal [x] | Chonk | Absolute unit }" "Speed { Lazy | Normal [x] | Zoomies }" \
    "Sounds [x] | Open at login | Quit Mewlark (Ctrl+Q)"; do
    expect_entry "$entry"
done
[[ $menu == *"Let Biscuit chase again"* || $menu == *"Christmas"* ]] &&
    fail "entries shown that should not be: $menu"
xdotool key Escape

# A tray host starts later; the icon docks in it by itself.
tint2 >/dev/null 2>&1 &
pids+=($!)
wait_until tray_icon >/dev/null || fail "the paw icon did not dock in the tray"
# The pet follows the pointer, and resting beside the icon it may reach over it and take the
# click: it is called away first, and the click comes before it can be back.
tray() {
    local tx ty tw
    if pet_window >/dev/null; then
        xdotool mousemove --sync 640 400
        wait_for_pet_beside_pointer || fail "the pet did not come away from the tray"
    fi
    wait_until tray_icon >/dev/null || fail "the paw icon left the tray"
    read -r tx ty tw <<<"$(tray_icon)"
    open_menu 1 $((tx + tw / 2)) $((ty + tw / 2))
}
tray
shot tray-menu
expect_header Biscuit

choose Size Chonk
wait_until settings_hold '"size": 0.85' || fail "size not stored: $(settings)"
# The window holds the pet's body: the shipped packs' frames are 200 points wide, 170 at 0.85.
wait_until eval '(($(xdotool getwindowgeometry --shell "$(pet_window)" | sed -n "s/WIDTH=//p") >= 170))' ||
    fail "the pet's window did not grow: $(xdotool getwindowgeometry "$(pet_window)")"
shot chonk

tray
expect_entry "Size { Tiny | Normal | Chonk [x] | Absolute unit }"
choose Pets Mochi
wait_until settings_hold '"petID": "cat"' || fail "pet not stored: $(settings)"
tray
expect_header Mochi
expect_entry "Pets { Biscuit | Mochi [x]"
choose Sounds
wait_until settings_hold '"sound": false' || fail "sounds not stored: $(settings)"

tray
expect_entry "Sounds | Open at login |"
choose "Open at login"
wait_until test -f "$autostart" || fail "no autostart entry"
grep -qxF "Exec=\"$(readlink -f "$mewlark")\"" "$autostart" ||
    fail "the autostart entry starts something else: $(cat "$autostart")"
tray
expect_entry "Open at login [x]"
choose "Open at login"
wait_until test ! -e "$autostart" || fail "the autostart entry stayed"

tray
choose "Hide Mochi"
wait_until eval '! pet_window >/dev/null' || fail "the pet stayed on screen"
shot hidden
tray
expect_entry "Show Mochi"
# Away from the tray and the open menu, so the pet comes back there.
xdotool mousemove 400 300
choose "Show Mochi"
wait_until pet_window >/dev/null || fail "the pet did not come back"
eval "$(xdotool getwindowgeometry --shell "$(pet_window)")"
echo "pet window back at $X,$Y, ${WIDTH}x$HEIGHT, for a pointer at 400,300"
((X < 400 && X + WIDTH > 400 && Y < 300 && Y + HEIGHT > 300)) ||
    fail "the pet did not come to the pointer"
xprop -id "$(pet_window)" _NET_WM_STATE | grep -q SKIP_TASKBAR ||
    fail "the pet came back with a taskbar entry"
shot shown

# The key equivalent works while the menu is open.
tray
xdotool key ctrl+q
wait_until eval '! kill -0 "$mewlark_pid" 2>/dev/null' || fail "Ctrl+Q did not quit"
test -s "$XDG_DATA_HOME/Mewlark/care-cat.json" || fail "no care file for Mochi"
echo "ok"
