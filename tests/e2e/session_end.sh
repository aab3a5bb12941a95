#!/usr/bin/env bash
# Every way out saves the care state: SIGTERM, SIGINT, SIGHUP, and the X server going away.
# A signal while the "No pets found" alert is open ends Mewlark in order too.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"

care_file() { ls "$XDG_DATA_HOME"/Mewlark/care-*.json 2>/dev/null | head -1; }
care_saved() { [[ -n "$(care_file)" ]]; }
stopped() { ! kill -0 "$mewlark_pid" 2>/dev/null; }

# Starts Mewlark and takes its care file away once it runs, so a file afterwards means a save.
start_without_care_file() {
    start_mewlark
    wait_until 50 pet_window >/dev/null || fail "no pet window"
    wait_until 50 care_saved || true
    rm -f "$XDG_DATA_HOME"/Mewlark/care-*.json
}

start_x
fresh_home
for signal in TERM INT HUP; do
    start_without_care_file
    kill -"$signal" "$mewlark_pid"
    wait_until 50 stopped || fail "SIG$signal left Mewlark running"
    set +e
    wait "$mewlark_pid"
    status=$?
    set -e
    echo "SIG$signal: exit status $status, care file: $(care_file)"
    ((status == 0)) || fail "SIG$signal ended Mewlark with status $status"
    care_saved || fail "nothing saved on SIG$signal"
done

# No pets at all: a copy of the program with no pet packs beside it shows the alert.
lonely="$shots/lonely/bin"
mkdir -p "$lonely"
cp "$mewlark" "$lonely/mewlark"
"$lonely/mewlark" >"$shots/lonely.log" 2>&1 &
mewlark_pid=$!
pids+=($mewlark_pid)
alert_open() { xdotool search --onlyvisible --pid "$mewlark_pid" >/dev/null 2>&1; }
wait_until 50 alert_open || fail "no alert: $(cat "$shots/lonely.log")"
shot no-pets-alert
kill -TERM "$mewlark_pid"
wait_until 50 stopped || fail "SIGTERM left the alert open"
set +e
wait "$mewlark_pid"
status=$?
set -e
echo "SIGTERM at the alert: exit status $status"
((status == 0)) || fail "SIGTERM at the alert ended Mewlark with status $status"

# The X server goes away (the session ends) with a petting not yet saved.
start_without_care_file
wait_for_pet_beside_pointer || fail "the pet did not come to rest beside the pointer"
spot_on_resting_pet
point_at_pet "$px" "$py"
xdotool click 1
kill -KILL "${pids[0]}" # Xvfb
wait_until 50 stopped || fail "Mewlark outlived its X server"
echo "X server gone: care file $(care_file)"
care_saved || fail "nothing saved when the X server went away"
grep -q '"lastPetPoint"' "$(care_file)" || fail "the care file is not a care state"
echo ok
