#!/usr/bin/env bash
# One pet per user and display: a second start brings the running pet to the pointer, says so in
# one line and exits 0, even after a client held more connections than the first may have files
# open; a first that does not answer is told of, not taken for running; a lock left by a killed
# Mewlark, even one it had no time to write, does not stop the next start.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"
hold_connections="$(dirname "$0")/driver/hold_connections.py"

# Where the pet stands when it comes to a pointer at 1000,300: a little left of and below it.
feet_near_pointer() {
    read -r x y w h <<<"$(geometry "$(pet_window)")"
    local fx=$((x + w / 2)) fy=$((y + h - 40))
    ((fx > 880 && fx < 1000 && fy > 300 && fy < 400))
}

start_x
fresh_home
xdotool mousemove 300 300
# Few open files allowed, so that the held connections below are more than it may have.
open_files=256
ulimit -S -n $open_files
start_mewlark
ulimit -S -n "$(ulimit -H -n)"
first=$mewlark_pid
wait_until 50 pet_window >/dev/null || fail "no pet window"
wait_for_pet_beside_pointer || fail "the pet did not come to rest beside the pointer"

# Park the pet away from where the pointer will be: carry it to the left and drop it.
spot_on_resting_pet
point_at_pet "$px" "$py"
xdotool mousedown 1
drag_by "$px" "$py" -100 300 10
xdotool mouseup 1
xdotool mousemove --sync 1000 300
wait_for_feet_still || fail "the pet did not stand still after the drop"
read -r x0 y0 w h <<<"$(geometry "$(pet_window)")"
echo "pet parked with its window at $x0,$y0"
feet_near_pointer && fail "the pet went to the pointer before it was summoned"

# A client that holds connections and says nothing: each is closed, at once or soon.
socket=$(echo "$XDG_RUNTIME_DIR"/mewlark-display*.socket)
held=$((open_files * 3))
holding="$(timeout 60 python3 "$hold_connections" "$socket" $held)" ||
    fail "the held connections were not all closed: $holding"
echo "$holding" | tr '\n' ' '
echo
[[ "$holding" == "connected $held"*"closed $held" ]] || fail "not every connection was made and closed"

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

# Summoned: the parked pet comes to the pointer.
wait_until 25 feet_near_pointer || fail "the pet did not come to the pointer"
shot summoned
echo "summoned: pet window at $(geometry "$(pet_window)")"

# The pets changed from the command line: the running Mewlark says it has reloaded them.
(cd "$shots" && "$mewlark" --new-pack pip --from dog >/dev/null) || fail "could not make a pack"
"$mewlark" --add-pet "$shots/pip" >"$shots/add.log" 2>&1 || fail "adding failed: $(cat "$shots/add.log")"
grep -qxF "The running Mewlark has it in its Pets menu now." "$shots/add.log" ||
    fail "the running Mewlark did not answer the reload: $(cat "$shots/add.log")"

# A first that holds the lock but answers nothing (stopped here) is not taken for running.
kill -STOP "$first"
set +e
output="$(timeout 30 "$mewlark" 2>&1)"
status=$?
set -e
kill -CONT "$first"
echo "start beside a stopped first said: $output (status $status)"
((status != 0 && status != 124)) || fail "the start beside a stopped first exited with $status"
[[ "$output" == *"process $first"*"did not answer"* && "$output" != *"already running"* ]] ||
    fail "the start beside a stopped first did not say that it did not answer: $output"

# A Mewlark killed outright leaves its lock and socket behind; the next start runs anyway.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
ls "$XDG_RUNTIME_DIR" | grep -q mewlark || fail "no lock file in the runtime folder"
start_mewlark
wait_until 50 pet_window >/dev/null || fail "no pet after a stale lock"
echo "started again over the stale lock: pid $mewlark_pid"

# Killed between making its lock and writing its process id in it: a lock that names no one
# holds no one, once nobody answered.
kill -KILL "$mewlark_pid"
wait "$mewlark_pid" 2>/dev/null || true
lock=$(echo "$XDG_RUNTIME_DIR"/mewlark-display*.lock)
: >"$lock"
start_mewlark
wait_until 50 pet_window >/dev/null || fail "no pet after an empty lock"
echo "started again over an empty lock: pid $mewlark_pid"
echo ok
