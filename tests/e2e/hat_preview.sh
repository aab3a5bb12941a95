#!/usr/bin/env bash
# The hat preview renders every pose of the current pet with no display at all.
set -euo pipefail
mewlark="${MEWLARK_BINARY:?set MEWLARK_BINARY to the built mewlark}"
work="$(mktemp -d /tmp/mewlark-hat-XXXXXX)"
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/Mewlark" -m 700 "$XDG_RUNTIME_DIR"

for pet in cat dog; do
    echo "{\"petID\": \"$pet\"}" >"$XDG_CONFIG_HOME/Mewlark/settings.json"
    env -u DISPLAY -u WAYLAND_DISPLAY MEWLARK_HATPREVIEW="$work/$pet.png" "$mewlark"
    size=$(identify -format '%wx%h' "$work/$pet.png")
    [[ "$size" == "1700x600" ]] || { echo "FAIL: $pet preview is $size"; exit 1; }
    # Santa-hat red must be on the sheet.
    red=$(convert "$work/$pet.png" -fill black +opaque 'rgb(219,33,41)' -fill white -opaque 'rgb(219,33,41)' \
        -format '%[fx:int(mean*w*h)]' info:)
    ((red > 500)) || { echo "FAIL: no hats on the $pet preview ($red red pixels)"; exit 1; }
    echo "$pet: $size, $red hat-red pixels"
done

# A path that cannot be written: no file, still exit status 0.
env -u DISPLAY MEWLARK_HATPREVIEW="$work/missing/folder/x.png" "$mewlark"
[[ ! -e "$work/missing" ]]
echo ok
