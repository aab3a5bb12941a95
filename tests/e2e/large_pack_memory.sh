#!/usr/bin/env bash
# A pet pack of ten 2048 x 2048 poses whose files are as large as their pixels costs, once its
# pet shows, about its pixels (160 MiB) more than the built-in cat: the files read to unpack the
# poses are given back, and only a few are held at once. Sizes only, which a busy machine keeps.
source "$(dirname "$0")/session.sh"
trap 'cleanup; rm -rf "$shots/home/.local/share/Mewlark/Pets/large"' EXIT

pixels_kb=$((10 * 2048 * 2048 * 4 / 1024))
slack_kb=$((32 * 1024))
unpacking_kb=$((64 * 1024))

make_large_pack() {
    local pack="$XDG_DATA_HOME/Mewlark/Pets/large"
    mkdir -p "$pack"
    echo '{"name": "Large"}' >"$pack/pet.json"
    # Noise does not compress: each file is as large as its pixels.
    convert -size 2048x2048 xc:gray -alpha set -channel RGBA +noise Random +channel \
        "PNG32:$pack/idle.png"
    for stem in walk run pounce boop watch sleep catch eat squat; do
        ln "$pack/idle.png" "$pack/$stem.png"
    done
}

pet_shows() { pet_window >/dev/null; }
status_kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$mewlark_pid/status"; }

# Starts Mewlark with petID $1 and sets resident_kb and peak_kb once its pet shows.
measure() {
    echo "{\"petID\": \"$1\"}" >"$XDG_CONFIG_HOME/Mewlark/settings.json"
    start_mewlark
    wait_for 20 "the pet's window did not show" pet_shows
    resident_kb=$(status_kb VmRSS)
    peak_kb=$(status_kb VmHWM)
    echo "$1 current: resident $((resident_kb / 1024)) MiB, peak $((peak_kb / 1024)) MiB"
    kill "$mewlark_pid"
    while kill -0 "$mewlark_pid" 2>/dev/null; do sleep 0.1; done
}

start_x
fresh_home
make_large_pack
measure cat
cat_kb=$resident_kb
measure large
((resident_kb - cat_kb > pixels_kb - slack_kb)) ||
    fail "the large pack's poses are not in memory: $(cat "$shots/mewlark.log")"
((resident_kb - cat_kb < pixels_kb + slack_kb)) ||
    fail "the large pack keeps $(((resident_kb - cat_kb - pixels_kb) / 1024)) MiB over its pixels"
((peak_kb - cat_kb < pixels_kb + unpacking_kb + slack_kb)) ||
    fail "unpacking the large pack peaked at $(((peak_kb - cat_kb - pixels_kb) / 1024)) MiB over its pixels"
echo "the large pack costs $(((resident_kb - cat_kb) / 1024)) MiB resident over the cat"
