#!/usr/bin/env bash
# Peak memory (VmHWM) and time to the first window of a Mewlark with six large packs installed
# (ten 2048 x 2048 poses each), once with a small pack current and once with a large one.
#   MEWLARK_BINARY=build/src/qt/mewlark bench/large_packs_memory.sh
source "$(dirname "$0")/../tests/e2e/session.sh"

make_large_packs() {
    local pose="$shots/pose.png" pets="$XDG_DATA_HOME/Mewlark/Pets"
    convert -size 2048x2048 xc:none -fill '#d08040' -draw 'rectangle 200,1100 1848,2047' \
        -draw 'rectangle 1200,400 1848,1100' "$pose"
    for n in 1 2 3 4 5 6; do
        mkdir -p "$pets/large-$n"
        echo "{\"name\": \"Large $n\"}" >"$pets/large-$n/pet.json"
        for stem in idle walk run pounce boop watch sleep catch eat squat; do
            cp "$pose" "$pets/large-$n/$stem.png"
        done
    done
    echo "six packs, $(du -sh "$pets" | cut -f1) on disk"
}

# Starts Mewlark with petID $1 and prints seconds to the first visible window and peak RSS.
measure() {
    echo "{\"petID\": \"$1\"}" >"$XDG_CONFIG_HOME/Mewlark/settings.json"
    local start end
    start=$(date +%s.%N)
    start_mewlark # polls every 0.2 s
    end=$(date +%s.%N)
    sleep 12 # let it draw its launch scene and a few poses
    local peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$mewlark_pid/status")
    kill "$mewlark_pid"
    wait "$mewlark_pid" 2>/dev/null || true
    awk -v s="$start" -v e="$end" -v p="$peak" -v pet="$1" \
        'BEGIN { printf "current pet %-8s first window after %.2f s, peak RSS %.0f MB\n", pet, e - s, p / 1024 }'
}

start_x
fresh_home
make_large_packs
xdotool mousemove 640 400
measure cat
measure large-1
