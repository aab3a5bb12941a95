#!/usr/bin/env bash
# Memory and time to the first window of a Mewlark with six large packs installed (ten
# 2048 x 2048 poses each): resident size (VmRSS) and its peak (VmHWM) 10 s after the first
# window, once with a built-in pet current and once with the third large pack.
#   MEWLARK_BINARY=build/src/qt/mewlark [FIRST_PIXEL=build/bench/first_pixel] \
#       bench/large_packs_memory.sh [launches, 3]
# FIRST_PIXEL times the window's map on the X server; without it the window is looked for
# every 0.2 s. POSES=flat draws poses that compress to a few kilobytes; the default, noisy, gives
# files as large as their pixels, as a pack of detailed art can have, which the loading holds
# whole while it unpacks them.
source "$(dirname "$0")/../tests/e2e/session.sh"
launches="${1:-3}"
# The noisy packs take a gigabyte.
trap 'cleanup; rm -rf "$shots/home/.local/share/Mewlark/Pets" "$shots/pose.png"' EXIT

make_large_packs() {
    local pose="$shots/pose.png" pets="$XDG_DATA_HOME/Mewlark/Pets"
    if [[ "${POSES:-noisy}" == flat ]]; then
        convert -size 2048x2048 xc:none -fill '#d08040' -draw 'rectangle 200,1100 1848,2047' \
            -draw 'rectangle 1200,400 1848,1100' "PNG32:$pose"
    else
        convert -size 2048x2048 xc:gray -alpha set -channel RGBA +noise Random +channel \
            "PNG32:$pose"
    fi
    for n in 1 2 3 4 5 6; do
        mkdir -p "$pets/large-$n"
        echo "{\"name\": \"Large $n\"}" >"$pets/large-$n/pet.json"
        for stem in idle walk run pounce boop watch sleep catch eat squat; do
            cp "$pose" "$pets/large-$n/$stem.png"
        done
    done
    echo "six packs, $(du -sh "$pets" | cut -f1) on disk, poses of $(du -h "$pose" | cut -f1)"
}

# Starts Mewlark and sets mewlark_pid and first_window (ms after the start).
start_timed() {
    if [[ -n "${FIRST_PIXEL:-}" ]]; then
        local line
        line=$("$FIRST_PIXEL" "$mewlark" 2>>"$shots/mewlark.log") || fail "no pet window"
        read -r _ mewlark_pid _ first_window _ <<<"$line"
        pids+=("$mewlark_pid")
        return
    fi
    local start
    start=${EPOCHREALTIME//[!0-9]/}
    start_mewlark
    first_window=$(((${EPOCHREALTIME//[!0-9]/} - start) / 1000))
}

status_mb() { awk -v key="$1:" '$1 == key { printf "%.0f", $2 / 1024 }' "/proc/$mewlark_pid/status"; }

# Starts Mewlark with petID $1 and prints the time to its first window and its memory later on.
measure() {
    echo "{\"petID\": \"$1\"}" >"$XDG_CONFIG_HOME/Mewlark/settings.json"
    start_timed
    sleep 10 # its launch scene and a few poses drawn
    printf 'current pet %-8s first window after %5.0f ms, resident %4s MB, peak %4s MB\n' \
        "$1" "$first_window" "$(status_mb VmRSS)" "$(status_mb VmHWM)"
    kill "$mewlark_pid"
    while kill -0 "$mewlark_pid" 2>/dev/null; do sleep 0.1; done
}

start_x
fresh_home
make_large_packs
xdotool mousemove 640 400
for _ in $(seq "$launches"); do
    measure cat
    measure large-3
done
