# Sourced after session.sh by the tests that put props on the desktop through the props driver
# (driver/props_driver.cpp): the real windows, with props placed by commands.

# Starts the driver as Mewlark (sets mewlark_pid) and waits for it to be ready.
start_props_driver() {
    local driver="${MEWLARK_PROPS_DRIVER:?set MEWLARK_PROPS_DRIVER to the built props driver}"
    mkfifo "$shots/commands"
    exec 5<>"$shots/commands"
    "$driver" <&5 >"$shots/driver.log" 2>&1 &
    mewlark_pid=$!
    pids+=($mewlark_pid)
    expect_line ready
}

send() { echo "$*" >&5; }

# Waits up to 15 seconds for a line of the driver's output.
expect_line() {
    for _ in $(seq 75); do
        grep -qx "$1" "$shots/driver.log" && return 0
        sleep 0.2
    done
    fail "the driver never said '$1': $(cat "$shots/driver.log")"
}

# Sends a command and waits until the driver has carried it out and the X server has done what
# it asked of it.
run() {
    send "$@"
    expect_line "done $*"
}
