#!/usr/bin/env bash
# One pet per user and display: a second start brings the running pet to the pointer, says so in
# one line and exits 0; a lock left by a killed Mewlark does not stop the next start.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"

start_x
fresh_home
xdotool mousemove 300 300
start_mewlark
first=$mewlark_pid
wait_until 50 pet_window >/dev/null || fail "no pet window"
sleep 2

# Park the pet away from where the pointer will be: carry it to the left and drop it.
read -r px py <<<"$(pet_body)"
xdotool mousemove --sync "$px" "$py" sleep 0.1 mousedown 1
for step in $(seq 1 10); do
    xdotool mousemove --sync $((px - step * 10)) $((py + step * 30))
    sleep 0.03
done
xdotool mouseup 1
xdotool mousemove --sync 1000 300
sleep 1
read -r x0 y0 w h <<<"$(geometry "$(pet_window)")"
echo "pet parked with its window at $x0,$y0"

set +e
output="$(timeout 20 "$mewlark" 2>&1)"
status=$?
set -e
echo "second start said: $output (status $status)"
((status == 0)) || fail "the second start exited with $status"
[[ "$(wc -l <<<"$output")" == 1 && "$output" == *"already running"* ]] ||
    fail "the second start did not say in one line that Mewlark runs: $output"
kill -0 "$first" || fail "the first Mewlark is gone"
pets=0
for w in $(xdotool search --onlyvisible --name '^Mewlark$'); do
    read -r _ _ w_ _ <<<"$(geometry "$w")"
    ((w_ >= 200 && w_ < width)) && pets=$((pets + 1)) # not the full-screen props window
done
((pets == 1)) || fail "$pets pets on the screen"

# Summoned: the parked pet comes to the pointer, its feet a little left of and below it.
feet_near_pointer() {
    read -r x y w h <<<"$(geometry "$(pet_window)")"
    local fx=$((x + w / 2)) fy=$((y + h - 40))
    ((fx > 880 && fx < 1000 && fy > 300 && fy < 400))
}
wait_until 25 feet_near_pointer || fail "the pet did not come to the pointer"
shot summoned
echo "summoned: pet window at $(geometry "$(pet_window)")"

# A Mewlark killed outright leaves its lock and socket behind; the next start runs anyway.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
ls "$XDG_RUNTIME_DIR" | grep -q mewlark || fail "no lock file in the runtime folder"
start_mewlark
wait_until 50 pet_window >/dev/null || fail "no pet after a stale lock"
echo "started again over the stale lock: pid $mewlark_pid"
echo ok
