# Sourced by the end-to-end tests: a private X server with a window manager and a compositor,
# a fresh home for Mewlark, and helpers to drive and look at the screen.
set -euo pipefail

mewlark="${MEWLARK_BINARY:?set MEWLARK_BINARY to the built mewlark}"
shots="${E2E_SHOTS:-$(mktemp -d /tmp/mewlark-e2e-XXXXXX)}"
mkdir -p "$shots"
width=1280
height=800

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

start_x() {
    local display
    for display in $(seq 90 140); do
        [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
        Xvfb ":$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
        pids+=($!)
        export DISPLAY=":$display"
        for _ in $(seq 50); do
            xdpyinfo >/dev/null 2>&1 && break
            sleep 0.1
        done
        xdpyinfo >/dev/null 2>&1 && break
    done
    xsetroot -solid '#3a5f7f'
    openbox >/dev/null 2>&1 &
    pids+=($!)
    xcompmgr >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
}

fresh_home() {
    export HOME="$shots/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_RUNTIME_DIR="$shots/runtime"
    mkdir -p "$XDG_CONFIG_HOME/Mewlark" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

start_mewlark() {
    "$mewlark" >"$shots/mewlark.log" 2>&1 &
    mewlark_pid=$!
    pids+=($mewlark_pid)
    sleep 2
    kill -0 "$mewlark_pid" || fail "mewlark did not start: $(cat "$shots/mewlark.log")"
}

shot() { import -window root "$shots/$1.png"; }

# Pixels that differ between two screenshots inside a rectangle (x y w h).
changed_pixels() {
    local geometry="${5}x${6}+${3}+${4}"
    convert "$shots/$1.png" -crop "$geometry" +repage "$shots/crop-a.png"
    convert "$shots/$2.png" -crop "$geometry" +repage "$shots/crop-b.png"
    { compare -metric AE -fuzz 8% "$shots/crop-a.png" "$shots/crop-b.png" null: 2>&1 || true; } | cut -d' ' -f1
}

fail() {
    echo "FAIL: $*" >&2
    echo "screenshots and log in $shots" >&2
    exit 1
}

# The bounding box of what changed between two screenshots, as "x y w h".
changed_box() {
    convert "$shots/$1.png" "$shots/$2.png" -compose difference -composite \
        -colorspace gray -threshold 8% -trim -format '%X %Y %w %h' info: | tr -d '+'
}
