#!/usr/bin/env bash
# A care file that cannot be saved: with the data folder read-only, the first failed save prints
# one line on standard error with the file and the reason, the menu's header and the care panel
# say so, the old file stays byte for byte with no temporary file beside it, and once the folder
# can be written again the next save works and the warning goes. As root (chmod binds nobody
# there) the folder is a tmpfs remounted read-only, and a second run fills a small tmpfs to the
# last byte instead.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/menu.sh"

care_file() { echo "$data/care-dog.json"; }

expect_header() {
    local header="${menu%% (disabled) | *}"
    [[ $header =~ ^Biscuit\ ·\ [0-9]+\ paw\ points$1$ ]] ||
        fail "the menu's header is \"$header\", not the balance followed by \"$1\""
}

expect_care_file_kept() {
    cmp -s "$shots/care-before.json" "$(care_file)" || fail "the care file changed: $(cat "$(care_file)")"
    local others
    others=$(find "$data" -mindepth 1 -maxdepth 1 ! -name care-dog.json ! -name filler ! -name Pets)
    [[ -z $others ]] || fail "left beside the care file: $others"
}

# Waits up to $2 seconds for a line equal to $1 on Mewlark's standard error.
wait_for_error() {
    for _ in $(seq $(($2 * 5))); do
        grep -qxF "mewlark: $1" "$shots/mewlark.log" && return 0
        sleep 0.2
    done
    fail "no line \"mewlark: $1\": $(cat "$shots/mewlark.log")"
}

read_write() { if ((EUID == 0)); then mount -o remount,rw "$data"; else chmod 755 "$data"; fi; }
read_only() { if ((EUID == 0)); then mount -o remount,ro "$data"; else chmod 555 "$data"; fi; }

stop_mewlark() {
    kill -TERM "$mewlark_pid"
    wait_until eval '! kill -0 "$mewlark_pid" 2>/dev/null' || fail "mewlark did not stop"
}

start_x
fresh_home
start_tray
data="$XDG_DATA_HOME/Mewlark"
mkdir -p "$data"
if ((EUID == 0)); then
    mount -t tmpfs -o size=1m tmpfs "$data"
    trap 'cleanup; umount "$data" 2>/dev/null || true' EXIT
fi
# An old bonus day: the daily bonus saves at once on start.
echo '{"points":77,"lastBonusDay":"2000-01-01"}' >"$shots/care-seed.json"
cp "$shots/care-seed.json" "$(care_file)"
cp "$(care_file)" "$shots/care-before.json"
if ((EUID == 0)); then
    reason="Read-only file system"
else
    reason="Permission denied"
fi
read_only
lower_reason="${reason,}"

start_mewlark_past_its_scene
wait_for_error "Cannot save the care file $(care_file): $reason (trying again at every save)" 20
wait_for_log "care saves fail: $reason" || fail "the care model did not take the failure in"
open_tray_menu
shot save-warning-menu
expect_header " · cannot be saved \\($lower_reason\\)"
choose "Care for Biscuit…"
wait_until xdotool search --onlyvisible --name "^Care for Biscuit" >/dev/null ||
    fail "no care panel"
sleep 1
shot save-warning-panel
xdotool key Escape
expect_care_file_kept

# The periodic save, 30 seconds of frame time on, works once the folder can be written again.
mark_log
read_write
wait_for_log "care saves work again" 45 || fail "no save worked once the folder could be written"
grep -q '"lastBonusDay":"20[0-9][0-9]-' "$(care_file)" &&
    ! cmp -s "$shots/care-before.json" "$(care_file)" ||
    fail "the care file was not written: $(cat "$(care_file)")"
open_tray_menu
shot saved-again-menu
expect_header ""
xdotool key Escape

# Failing again later in the run shows again in the app, but adds no line.
cp "$(care_file)" "$shots/care-before.json"
mark_log
read_only
wait_for_log "care saves fail: $reason" 45 || fail "the second failure was not taken in"
[[ $(grep -c "Cannot save the care file" "$shots/mewlark.log") == 1 ]] ||
    fail "more than one line about the failed saves: $(cat "$shots/mewlark.log")"
expect_care_file_kept
stop_mewlark

# A full disk: a small tmpfs filled to its last byte.
if ((EUID == 0)); then
    umount "$data"
    mount -t tmpfs -o size=64k tmpfs "$data"
    cp "$shots/care-seed.json" "$(care_file)"
    cp "$shots/care-seed.json" "$shots/care-before.json"
    dd if=/dev/zero of="$data/filler" bs=4k 2>/dev/null || true
    : >"$shots/mewlark.log"
    log_mark=0
    start_mewlark_past_its_scene
    wait_for_error "Cannot save the care file $(care_file): No space left on device (trying again at every save)" 20
    wait_for_log "care saves fail: No space left on device" || fail "the full disk was not taken in"
    expect_care_file_kept
    stop_mewlark
fi
echo "PASS"
