#!/usr/bin/env bash
# Times a warm launch of Mewlark on a private 1920 x 1080 X server with a compositor: from the
# launch to the map of the pet's window, and to the first pixel of it on the screen. Prints the
# median of several launches (after one to warm the caches).
#   MEWLARK_BINARY=build/src/qt/mewlark FIRST_PIXEL=build/bench/first_pixel \
#       bench/first_pixel.sh [launches, 7]
# With MEWLARK_BASELINE set to another build, both are launched turn about.
source "$(dirname "$0")/../tests/e2e/session.sh"
tool="${FIRST_PIXEL:?set FIRST_PIXEL to the built first_pixel}"
launches="${1:-7}"
width=1920
height=1080
results="$shots/first_pixel.txt"

# Launches build $2 and records its times under label $1.
launch() {
    local line
    rm -rf "${shots:?}/home"
    fresh_home
    line=$("$tool" "$2" 2>>"$shots/launches.log") || fail "$1: no pet window or no pixel of it"
    read -r _ pid _ map _ pixel <<<"$line"
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
    echo "$1 $map $pixel" >>"$results"
    sleep 1
}

start_x
xdotool mousemove 900 500
: >"$results"
builds=(after "$mewlark")
[[ -n "${MEWLARK_BASELINE:-}" ]] && builds=(before "$MEWLARK_BASELINE" "${builds[@]}")
for round in $(seq 0 "$launches"); do
    for ((i = 0; i < ${#builds[@]}; i += 2)); do
        launch "${builds[i]}" "${builds[i + 1]}"
        ((round > 0)) || sed -i '$d' "$results" # the first launch only warms the caches
    done
done
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "ms after the launch, median of $launches warm launches"
printf '%-7s %8s %12s %15s\n' build map "first pixel" "map to pixel"
for label in before after; do
    grep -q "^$label " "$results" || continue
    printf '%-7s %8s %12s %15s\n' "$label" \
        "$(awk -v l="$label" '$1 == l { print $2 }' "$results" | median)" \
        "$(awk -v l="$label" '$1 == l { print $3 }' "$results" | median)" \
        "$(awk -v l="$label" '$1 == l { print $3 - $2 }' "$results" | median)"
done
