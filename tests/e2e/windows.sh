# Sourced after session.sh: where a window is, a point on the pet, and bounded waiting.

# Runs the command given until it succeeds, for up to $1 tries a fifth of a second apart.
wait_until() {
    local tries="$1"
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# "x y w h" of a window, in X pixels.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# "x y": a point on the pet's body, a little above its feet (the window's bottom centre, the
# base pad of 40 above it, times the screen's scale $1, default 1).
pet_body() {
    local scale="${1:-1}" x y w h
    read -r x y w h <<<"$(geometry "$(pet_window)")"
    echo $((x + w / 2)) $((y + h - (40 + 25) * scale))
}

# Carries the pet from $1,$2 by $3,$4 in twenty steps and lets go.
carry() {
    point_at_pet "$1" "$2"
    mark_log
    xdotool mousedown 1
    drag_by "$1" "$2" "$3" "$4" 20
    xdotool mouseup 1
    wait_for_log dropped || fail "the pet was not dropped"
    wait_for_feet_still || fail "the dropped pet did not stand still"
}
