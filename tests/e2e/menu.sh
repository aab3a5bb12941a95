# Sourced after session.sh by the end-to-end tests that use the menu: opening it with a click,
# reading what it showed from the debug log (MEWLARK_DEBUG=1), and choosing entries by keyboard.

# Waits up to 10 seconds for a command to succeed.
wait_until() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

menus_opened() { grep -c "menu opened" "$shots/mewlark.log" || true; }

# Clicks button $1 at x y and waits until the menu is shown; sets "menu" to what it showed.
open_menu() {
    local button="$1" x="$2" y="$3" before popups
    before=$(menus_opened)
    popups=$(xdotool search --onlyvisible --pid "$mewlark_pid" 2>/dev/null | wc -l)
    # The pet's window takes clicks once a frame has seen the pointer over the pet. (No --sync:
    # it waits forever when the pointer is there already.)
    xdotool mousemove "$x" "$y" sleep 0.1 click "$button"
    wait_until eval '(($(menus_opened) > before))' || fail "no menu opened on a click at $x,$y"
    wait_until eval '(($(xdotool search --onlyvisible --pid "$mewlark_pid" | wc -l) > popups))' ||
        fail "the menu did not show"
    menu=$(grep "menu opened" "$shots/mewlark.log" | tail -1 | sed 's/^.*menu opened: //')
}

# The place of an entry among the enabled entries of a " | " list, counting from 0.
position() {
    local list="$1" title="$2" i=0 entry
    while IFS= read -r entry; do
        [[ $entry == *"(disabled)" ]] && continue
        if [[ $entry == "$title" || $entry == "$title "* ]]; then
            echo "$i"
            return 0
        fi
        i=$((i + 1))
    done < <(sed 's/ | /\n/g' <<<"$list")
    return 1
}

# Chooses an entry of the open menu with the keyboard: a top-level title, or a submenu's title
# and the entry inside it.
choose() {
    local top="$1" inner="${2:-}" steps
    steps=$(position "$(sed 's/ { [^}]*}//g' <<<"$menu")" "$top") || fail "no $top in: $menu"
    xdotool key --delay 40 $(printf 'Down %.0s' $(seq 0 "$steps"))
    if [[ -z $inner ]]; then
        xdotool key Return
        return
    fi
    steps=$(position "$(sed -n "s/.*$top { \([^}]*\) }.*/\1/p" <<<"$menu")" "$inner") ||
        fail "no $inner under $top in: $menu"
    local windows
    windows=$(mewlark_windows)
    xdotool key Right
    # Keys sent before the submenu shows go to the menu above it.
    wait_for 10 "the $top submenu did not open" eval '(($(mewlark_windows) > windows))'
    ((steps == 0)) || xdotool key --delay 40 $(printf 'Down %.0s' $(seq 1 "$steps"))
    xdotool key Return
}

expect_entry() {
    grep -qF -- "$1" <<<"$menu" || fail "the menu lacks \"$1\": $menu"
}

# Opens the menu from the tray icon, with the pet called away from it first.
open_tray_menu() {
    local id
    xdotool mousemove --sync 640 400
    wait_for_pet_beside_pointer || fail "the pet did not come to the pointer"
    for id in $(xdotool search --class mewlark 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if ((WIDTH <= 64 && WIDTH > 8 && Y > height - 40)); then
            open_menu 1 $((X + WIDTH / 2)) $((Y + WIDTH / 2))
            return 0
        fi
    done
    fail "no tray icon"
}

# Mewlark's dialog: of its visible windows named Mewlark, the one that the window manager manages
# (the pet and the overlay bypass it).
mewlark_dialog() {
    local id
    for id in $(xdotool search --onlyvisible --name "^Mewlark$" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q "Override Redirect State: no" && echo "$id" && return 0
    done
    return 1
}

# Waits for a dialog of Mewlark's and presses Return on it until it is gone. The dialog is given
# XWayland's keyboard first: the compositor may hand it over late, or leave it with the pointer.
answer_dialog() {
    local dialog
    wait_until eval 'dialog=$(mewlark_dialog)' || fail "$1"
    for _ in $(seq 40); do
        xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable || return 0
        if ((${shell_major:-0} >= 48)); then
            # GNOME 48 gives the keyboard only to the window it activates itself; a dialog given
            # the X11 focus by another client takes no key there. GNOME 43 takes that focus.
            xdotool windowactivate "$dialog" 2>/dev/null || true
            xdotool key Return
        else
            xdotool windowfocus "$dialog" key Return
        fi
        sleep 0.25
    done
    fail "the dialog did not take the Return key"
}
