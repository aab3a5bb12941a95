#!/usr/bin/env bash
# A pack zipped by its author and added from the command line shows in the running pet's Pets
# menu at once; another, chosen through "Add a pet from a file…" and its file dialog, too, and
# a dialog says so. "Open pets folder…" hands the folder to xdg-open, and says where the folder
# is when no file manager shows it.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/menu.sh"

start_x
fresh_home
work="$shots/work"
mkdir -p "$work"
(
    cd "$work"
    "$mewlark" --new-pack pip >/dev/null
    zip -qr pip.zip pip
    # The files of a pack at the top of the zip: the pack takes the zip's name.
    "$mewlark" --new-pack tom --from dog >/dev/null
    cd tom && zip -q ../tom.zip ./*
) || fail "could not make the packs"

# The pet resting beside the pointer, and its menu opened by a right click on it.
open_pet_menu() {
    xdotool mousemove --sync 660 420
    wait_for_pet_beside_pointer || fail "the pet did not come to the pointer"
    spot_on_resting_pet
    point_at_pet "$px" "$py"
    open_menu 3 "$px" "$py"
}

# A stand-in for xdg-open: it notes the folder it is given and fails as it does where no file
# manager is installed while $work/no-file-manager exists.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$1" >>"%s/opened"\n[ ! -e "%s/no-file-manager" ]\n' "$work" "$work" \
    >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

xdotool mousemove 640 400
start_mewlark_past_its_scene
mark_log
"$mewlark" --add-pet "$work/pip.zip" >"$shots/add.log" 2>&1 || fail "adding failed: $(cat "$shots/add.log")"
cat "$shots/add.log"
grep -qxF "The running Mewlark has it in its Pets menu now." "$shots/add.log" ||
    fail "the running Mewlark was not told"
wait_for_log "reloading the pets, as another start asked" || fail "the running Mewlark did not reload"
open_pet_menu
shot menu-with-pip
expect_entry "Pets { Biscuit [x] | Mochi | Pip | Open pets folder… | Add a pet from a file… | Reload pets }"

mark_log
choose "Pets" "Add a pet from a file…"
dialog=""
wait_until eval 'dialog=$(xdotool search --onlyvisible --name "^Add a pet from a file$" | head -n 1); [[ -n $dialog ]]' ||
    fail "no file dialog opened"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
sleep 0.5
shot file-dialog
xdotool type --delay 20 "$work/tom.zip"
xdotool key Return
wait_for_log "added the pet pack tom from $work/tom.zip" || fail "the pack from the dialog was not added"
xdotool search --onlyvisible --name "^Add a pet from a file$" >/dev/null && fail "the dialog stayed open"
wait_until mewlark_dialog >/dev/null || fail "nothing said that Tom was added"
sleep 0.5
shot added-dialog
answer_dialog "the dialog that Tom was added went away"
open_pet_menu
expect_entry "Pets { Biscuit [x] | Mochi | Pip | Tom | Open pets folder… | Add a pet from a file… | Reload pets }"
steps=$(position "$(sed 's/ { [^}]*}//g' <<<"$menu")" "Pets")
xdotool key --delay 40 $(printf 'Down %.0s' $(seq 0 "$steps")) Right
sleep 0.5
shot pets-submenu
xdotool key Escape Escape
[[ -s "$XDG_DATA_HOME/Mewlark/Pets/tom/pet.json" && -s "$XDG_DATA_HOME/Mewlark/Pets/pip/idle.png" ]] ||
    fail "the packs are not in the pets folder"

for manager in present missing; do
    [[ $manager == missing ]] && touch "$work/no-file-manager"
    rm -f "$work/opened"
    open_pet_menu
    choose "Pets" "Open pets folder…"
    wait_until test -s "$work/opened" || fail "xdg-open was not asked to open the folder"
    [[ $(cat "$work/opened") == "$XDG_DATA_HOME/Mewlark/Pets" ]] || fail "opened $(cat "$work/opened")"
    if [[ $manager == present ]]; then
        holds_for 2 "a dialog came though the folder opened" eval '! mewlark_dialog >/dev/null'
    else
        wait_until mewlark_dialog >/dev/null || fail "nothing said that the folder did not open"
        sleep 0.5
        shot no-file-manager
        answer_dialog "the dialog about the folder went away"
    fi
done
echo ok
