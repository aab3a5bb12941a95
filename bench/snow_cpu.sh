#!/usr/bin/env bash
# CPU of the props window with six props, without and with snow: the app (the props driver, which
# runs the real pet and props windows), the X server and the compositor, in % of one core.
#   MEWLARK_BINARY=build/src/qt/mewlark MEWLARK_PROPS_DRIVER=build/src/qt/mewlark_props_driver \
#       bench/snow_cpu.sh [seconds]
source "$(dirname "$0")/../tests/e2e/session.sh"
driver="${MEWLARK_PROPS_DRIVER:?set MEWLARK_PROPS_DRIVER to the built props driver}"
seconds="${1:-20}"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Prints the app's, the X server's and the compositor's share over the given seconds.
measure() {
    local before=() after=() pid
    for pid in "$app" "$xserver" "$compositor"; do before+=("$(ticks "$pid")"); done
    sleep "$seconds"
    for pid in "$app" "$xserver" "$compositor"; do after+=("$(ticks "$pid")"); done
    awk -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v a="$((after[0] - before[0]))" \
        -v x="$((after[1] - before[1]))" -v c="$((after[2] - before[2]))" \
        'BEGIN { printf "app %.1f, X server %.1f, compositor %.1f\n", 100*a/hz/s, 100*x/hz/s, 100*c/hz/s }'
}

start_x
fresh_home
xserver=${pids[0]}
compositor=${pids[2]}
xdotool mousemove 640 400
mkfifo "$shots/commands"
exec 5<>"$shots/commands"
"$driver" <&5 >"$shots/driver.log" 2>&1 &
app=$!
pids+=($app)
for _ in $(seq 100); do grep -q ready "$shots/driver.log" && break; sleep 0.2; done
for prop in "poop 200 200" "puddle 450 200" "soil 700 200" "tree 1150 30" \
    "paperBits:festive 950 150" "glassTipped:right 300 500"; do
    echo "add $prop" >&5
done
sleep 3
echo "six props, no snow:   $(measure)"
echo "snow on" >&5
sleep 1
echo "six props and snow:   $(measure)"
