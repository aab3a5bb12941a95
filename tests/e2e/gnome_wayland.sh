#!/usr/bin/env bash
# GNOME on Wayland: GNOME Shell headless with XWayland, the pointer moved through a Mutter
# remote-desktop session over the bare desktop, where XWayland does not see it. Without the
# desktop side the pet waits where X11 last saw the pointer. The menu entry, once agreed to,
# installs and enables the Shell extension and says it works from the next login; after that
# login the pet follows the pointer there; the entry then shows a check mark and removes it again.
reason=$(bash "$(dirname "$0")/wayland_needs.sh" gnome) || { echo "skipped: $reason"; exit 77; }
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/wayland_session.sh"
source "$(dirname "$0")/menu.sh"

uuid=pointer@mewlark.github.io

glide_to() {
    local steps=() i
    for i in 1 2 3 4 5 6 7 8 9 10; do
        steps+=($((640 + ($1 - 640) * i / 10)) $((400 + ($2 - 400) * i / 10)))
    done
    gnome_pointer 640 400 "${steps[@]}"
}
enabled_extensions() { gsettings get org.gnome.shell enabled-extensions; }
extension_state() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Extensions.GetExtensionInfo "$uuid" |
        grep -o "'state': <[0-9.]*>" || true
}

fresh_home
installed="$XDG_DATA_HOME/gnome-shell/extensions/$uuid"
start_gnome
gnome_pointer 640 400
start_mewlark_past_its_scene
grep -q "sees the pointer only" "$shots/mewlark.log" && fail "GNOME taken for another desktop"

# Without the desktop side: X11 keeps its stale reading over the bare desktop, and so does the pet.
glide_to 1100 650
[[ $(x11_pointer) == "640 400" ]] || fail "XWayland saw the pointer move: $(x11_pointer)"
wait_for_pet_beside 640 400 || fail "the pet left the X11 pointer with no desktop side: feet at $fx,$fy"
[[ ! -e "$installed" ]] || fail "installed without being asked"

# The menu entry, the question answered with its default button, and the word about the login.
gnome_pointer 640 400
open_menu_on_pet gnome_pointer
expect_entry "Follow the pointer everywhere… | Quit Mewlark"
choose "Follow the pointer everywhere…"
answer_dialog "no question was asked"
wait_until eval '[[ -s "$installed/extension.js" ]]' || fail "the extension was not installed"
grep -q "\"$shell_major\"" "$installed/metadata.json" ||
    fail "not the format of GNOME $shell_major: $installed"
wait_until eval 'enabled_extensions | grep -qF "$uuid"' ||
    fail "the extension was not enabled: $(enabled_extensions)"
answer_dialog "no word about the next login"

# The next login: the shell loads the extension, and the pet follows the pointer over the bare
# desktop, which X11 still does not see.
kill "$mewlark_pid"
wait "$mewlark_pid" 2>/dev/null || true
stop_gnome
start_gnome
wait_until eval '[[ $(extension_state) == "'"'state': <1.0>"'" ]]' ||
    fail "GNOME Shell did not enable the extension: $(extension_state)"
gnome_pointer 640 400
start_mewlark_past_its_scene
glide_to 1100 650
[[ $(x11_pointer) != "1100 650" ]] || fail "XWayland saw the pointer, so this proves nothing"
wait_for_pet_beside 1100 650 || fail "the pet did not follow the pointer; feet at $fx,$fy"
glide_to 200 600
wait_for_pet_beside 200 600 || fail "the pet did not follow the pointer back; feet at $fx,$fy"

# The entry is checked, and choosing it again takes the extension away.
gnome_pointer 640 400
wait_for_pet_beside 640 400 || fail "the pet did not come back to the middle"
open_menu_on_pet gnome_pointer
expect_entry "Follow the pointer everywhere… [x]"
choose "Follow the pointer everywhere…"
wait_until eval '[[ ! -e "$installed" ]]' || fail "the extension was not removed"
enabled_extensions | grep -qF "$uuid" && fail "the extension is still enabled"
echo "the pet followed GNOME Shell's pointer with the extension, and not without it"
