#!/usr/bin/env bash
# KDE Plasma on Wayland: KWin headless with XWayland, the pointer moved through KWin's fake input
# while X11's reading is held where it was, as XWayland reports it over native windows. Without
# the desktop side the pet stays by X11's pointer; the menu entry, once agreed to, installs and
# starts the KWin script and the pet follows KWin's pointer; the entry then shows a check mark and
# removes the script again.
reason=$(bash "$(dirname "$0")/wayland_needs.sh" kde) || { echo "skipped: $reason"; exit 77; }
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/wayland_session.sh"
source "$(dirname "$0")/menu.sh"

fresh_home
start_kwin

# A glide from the middle of the screen to $1,$2, as a hand would move. KWin 5.27 hands the
# pointer to an XWayland window over its whole rectangle whatever its input shape, and the glide
# starts beside the pet, in its window (a pet's reach wide), so XWayland follows the pointer until
# it leaves that window. Over a native window it would not: each glide puts X11's pointer back
# where it was, as XWayland reports it over native windows.
glide_to() {
    local from="$(x11_pointer)" steps=() i
    for i in 1 2 3 4 5 6 7 8 9 10; do
        steps+=($((640 + ($1 - 640) * i / 10)) $((400 + ($2 - 400) * i / 10)))
    done
    kwin_pointer "${steps[@]}"
    xdotool mousemove ${from}
}

kwin_pointer 640 400
start_mewlark_past_its_scene
grep -q "sees the pointer only" "$shots/mewlark.log" && fail "KDE Plasma taken for another desktop"

# Without the desktop side the pet goes by X11's reading alone.
glide_to 1100 650
wait_for_pet_beside 640 400 || fail "the pet left the X11 pointer with no desktop side: feet at $fx,$fy"
[[ ! -e "$XDG_DATA_HOME/kwin/scripts/mewlark-pointer" ]] || fail "installed without being asked"

# The menu entry, chosen as a user would, and the question answered with its default button.
open_menu_on_pet kwin_pointer
expect_entry "Follow the pointer everywhere… | Quit Mewlark"
choose "Follow the pointer everywhere…"
answer_dialog "no question was asked"
wait_until eval 'grep -qx "mewlark-pointerEnabled=true" "$XDG_CONFIG_HOME/kwinrc"' ||
    fail "the script was not switched on: $(cat "$XDG_CONFIG_HOME/kwinrc" 2>/dev/null)"
[[ -s "$XDG_DATA_HOME/kwin/scripts/mewlark-pointer/contents/code/main.js" ]] ||
    fail "the script was not installed"
script_loaded() {
    [[ $(gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.isScriptLoaded mewlark-pointer) == "(true,)" ]]
}
wait_until script_loaded || fail "KWin did not load the script"

# With it the pet follows KWin's pointer, whatever X11 says.
xdotool mousemove 640 400
glide_to 1100 650
[[ $(x11_pointer) == "640 400" ]] || fail "X11's pointer was not held back: $(x11_pointer)"
wait_for_pet_beside 1100 650 || fail "the pet did not follow KWin's pointer; feet at $fx,$fy"
# What KWin shows: the pet beside KWin's pointer, which is over no X11 window.
kwin_shot follows
glide_to 200 600
wait_for_pet_beside 200 600 || fail "the pet did not follow KWin's pointer back; feet at $fx,$fy"

# The entry is checked, and choosing it again takes the script away.
kwin_pointer 640 400
wait_for_pet_beside 640 400 || fail "the pet did not come back to the middle"
open_menu_on_pet kwin_pointer
expect_entry "Follow the pointer everywhere… [x]"
choose "Follow the pointer everywhere…"
wait_until eval '[[ ! -e "$XDG_DATA_HOME/kwin/scripts/mewlark-pointer" ]]' ||
    fail "the script was not removed"
grep -q "mewlark-pointer" "$XDG_CONFIG_HOME/kwinrc" && fail "the script is still switched on"
script_loaded && fail "KWin still runs the script"
echo "the pet followed KWin's pointer with the script, and X11's without it"
