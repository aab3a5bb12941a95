#!/usr/bin/env bash
# Shows that the slow motion drawn at fewer pictures a second steps no further than the eye
# follows smoothly: records a part of a private X server's screen (Xvfb, openbox, xcompmgr) at
# 60 captures a second with ffmpeg, and measures from picture to picture
#   snow   every flake beside the resting pet: how far it steps and how long each picture stays
#   pulse  the laser dot's glow under a still pointer, the pet at rest: how much its radius steps
#   MEWLARK_BINARY=build/src/qt/mewlark bench/frame_steps.sh [seconds]
# With MEWLARK_REFERENCE set to another build (one that draws every 1/60 s step), that build is
# recorded too, for comparison. Strips of eight successive captures side by side (PNG) are left
# in the shots folder (E2E_SHOTS) with the recordings.
source "$(dirname "$0")/../tests/e2e/session.sh"
seconds="${1:-6}"
steps="$(dirname "$0")/frame_steps/steps.py"
rest_x=760
rest_y=300
# The snow is watched left of the pet, where nothing else moves.
snow_box=(320 320 40 40)
pulse_box=(64 64 $((rest_x - 32)) $((rest_y - 32)))

# Records the rectangle w h x y (of the arguments after the label) for the given seconds and measures it as $1 says.
record() {
    local kind="$1" label="$2" w="$3" h="$4" x="$5" y="$6" out="$shots/$2-$1"
    ffmpeg -nostdin -loglevel info -f x11grab -draw_mouse 0 -framerate 60 -video_size "${w}x$h" \
        -i "$DISPLAY+$x,$y" -t "$seconds" -vf showinfo -fps_mode passthrough \
        -f rawvideo -pix_fmt rgb24 -y "$out.rgb" 2>"$out.log" || fail "ffmpeg: $(tail -3 "$out.log")"
    python3 "$steps" "$kind" "$out.rgb" "$w" "$h" "$out.log" "$out-strip" | sed "s/^/$label /"
    for strip in "$out"-strip*.ppm; do convert "$strip" "${strip%.ppm}.png" && rm "$strip"; done
    rm "$out.rgb"
}

# One session: the pet resting by the still pointer, with snow or with the laser game.
session() (
    local kind="$1" label="$2"
    mewlark="$3"
    pids=()
    trap cleanup EXIT
    start_x
    rm -rf "$shots/home"
    fresh_home
    mkdir -p "$XDG_DATA_HOME/Mewlark"
    echo '{"unlocked": ["seasonal"]}' >"$XDG_DATA_HOME/Mewlark/care-cat.json"
    local christmas=false
    [[ $kind == snow ]] && christmas=true
    echo "{\"petID\": \"cat\", \"christmas\": $christmas}" >"$XDG_CONFIG_HOME/Mewlark/settings.json"
    [[ $kind == pulse ]] && start_tray
    xdotool mousemove "$rest_x" "$rest_y"
    start_mewlark
    wait_for_pet_beside_pointer || fail "the pet did not come to rest by the pointer"
    if [[ $kind == pulse ]]; then
        click_tray_icon
        xdotool key Down Down Return # the first entry that can be chosen is the care panel
        sleep 2                      # the pet reaches the dot under the pointer and settles
        wait_for_feet_still || fail "the pet did not settle at the dot"
        record pulse "$label" "${pulse_box[@]}"
    else
        record snow "$label" "${snow_box[@]}"
    fi
)

command -v ffmpeg >/dev/null || fail "ffmpeg is missing: scripts/setup.sh --tests installs it"
for kind in snow pulse; do
    [[ -n "${MEWLARK_REFERENCE:-}" ]] && session "$kind" reference "$MEWLARK_REFERENCE"
    session "$kind" build "$mewlark"
done
echo "recordings and strips in $shots"
