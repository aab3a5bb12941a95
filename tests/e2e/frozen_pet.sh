#!/usr/bin/env bash
# A pet whose main thread is stuck in one piece of work: the system log says so with the stack,
# and SIGTERM, which the stuck event loop never takes in, still ends Mewlark with the care state
# saved as the main thread last left it, a petting after the last save included. A freeze that
# passes is logged as over, and a signal then quits in order as before. Nothing in Mewlark
# freezes on purpose: gdb holds the main thread in sleep calls while the other threads run on.
# Exits 77 (skipped) where gdb may not attach to a running process.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"

command -v gdb >/dev/null || fail "gdb is not installed (scripts/setup.sh --tests)"
care_file() { ls "$XDG_DATA_HOME"/Mewlark/care-*.json 2>/dev/null | head -1; }
care_saved() { [[ -n "$(care_file)" ]]; }
stopped() { ! kill -0 "$mewlark_pid" 2>/dev/null; }
logged() { grep -qE "$1" "$shots/mewlark.log"; }

# Holds the main thread in $1 sleep calls of a second each; a signal cuts one short and the next
# begins.
freeze_main_thread() {
    cat >"$shots/freeze.gdb" <<GDB
set pagination off
handle all nostop noprint pass
thread 1
set \$left = $1
while \$left > 0
  call (unsigned int)sleep(1)
  set \$left = \$left - 1
end
GDB
    gdb -p "$mewlark_pid" -batch -x "$shots/freeze.gdb" >"$shots/gdb.log" 2>&1 &
    pids+=($!)
}

wait_for_freeze_report() {
    for _ in $(seq 150); do
        logged "^mewlark: The pet is frozen: .* for [0-9]+ s$" && break
        if grep -q "ptrace: Operation not permitted" "$shots/gdb.log" 2>/dev/null; then
            echo "SKIP: gdb may not attach to Mewlark here: $(cat "$shots/gdb.log")"
            exit 77
        fi
        sleep 0.2
    done
    logged "^mewlark: The pet is frozen" ||
        fail "no freeze in the log: $(cat "$shots/mewlark.log") / gdb: $(cat "$shots/gdb.log")"
    logged "^mewlark:   #0 .*sleep" || fail "the log does not say where the main thread is"
}

end_status() {
    wait_until 150 stopped || fail "SIGTERM left Mewlark running"
    set +e
    wait "$mewlark_pid"
    status=$?
    set -e
}

start_x
fresh_home

# Frozen after a petting: the state as it was then is saved at the signal.
start_mewlark
wait_until 50 care_saved || fail "no care file saved at launch"
grep -q '"lastPetPoint":"0001-' "$(care_file)" || fail "petted before the test: $(cat "$(care_file)")"
wait_for_pet_beside_pointer || fail "the pet did not come to rest beside the pointer"
spot_on_resting_pet
point_at_pet "$px" "$py"
xdotool click 1
freeze_main_thread 1000
wait_for_freeze_report
saved_file=$(care_file)
rm "$saved_file" # from now on only the watchdog can write it
kill -TERM "$mewlark_pid"
end_status
echo "frozen, SIGTERM: exit status $status, care file: $(care_file)"
((status == 128 + 15)) || fail "the frozen Mewlark did not end by SIGTERM but with status $status"
care_saved || fail "nothing saved: $(cat "$shots/mewlark.log")"
grep -q '"lastPetPoint":"20[0-9][0-9]-' "$(care_file)" ||
    fail "the petting is not in the saved state: $(cat "$(care_file)")"
logged "^mewlark: SIGTERM while the pet was frozen for [0-9]+ s: ended Mewlark, the care state saved to $saved_file$" ||
    fail "the log does not say how it ended: $(cat "$shots/mewlark.log")"

# A freeze of about ten seconds that passes; the signal after it quits through the event loop.
start_mewlark
wait_until 50 care_saved || fail "no care file saved at launch"
freeze_main_thread 10
wait_for_freeze_report
wait_for 60 "the end of the freeze is not in the log: $(cat "$shots/mewlark.log")" \
    logged "^mewlark: The pet came back after being frozen for about [0-9]+ s$"
stopped && fail "Mewlark ended with the freeze"
kill -TERM "$mewlark_pid"
end_status
echo "after the freeze, SIGTERM: exit status $status"
((status == 0)) || fail "SIGTERM after the freeze ended Mewlark with status $status"
logged "ended Mewlark" && fail "the watchdog ended a Mewlark that was not frozen"
echo ok
