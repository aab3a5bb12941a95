# Sourced after session.sh by the tests of Wayland sessions: Mewlark runs through XWayland while
# the pointer is moved through the compositor, which XWayland sees only over X11 windows.

# Runs the calling test again on a private session bus, once.
if [[ -z "${MEWLARK_PRIVATE_BUS:-}" ]]; then
    export MEWLARK_PRIVATE_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi

# The position of the X11 pointer, as "x y".
x11_pointer() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    echo "$X $Y"
}

# Waits for the pet to rest beside $1,$2 (its feet just below the point, within a pet's length
# sideways); sets fx and fy.
wait_for_pet_beside() {
    local x="$1" y="$2"
    for _ in $(seq 10); do
        wait_for_feet_still && ((fx > x - 140 && fx < x + 140 && fy > y && fy < y + 90)) && return 0
    done
    return 1
}
