#!/usr/bin/env bash
# Without a compositor the windows take the shapes of what they draw: the desktop's colour and an
# ordinary window show everywhere but on the pet and the props, clicks beside the pet reach the
# window below, and the pet can still be carried. A compositor starting takes the shapes away
# (translucency is back); one stopping brings them back.
source "$(dirname "$0")/session.sh"
root_colour='#3a5f7f'

# Waits up to 10 seconds for the n-th line of Mewlark's output containing $1.
wait_for_output() {
    local text="$1" n="$2"
    for _ in $(seq 50); do
        (($(grep -cF "$text" "$shots/mewlark.log" || true) >= n)) && return 0
        sleep 0.2
    done
    fail "no \"$text\" ($n) in: $(cat "$shots/mewlark.log")"
}

# Whether the pet's window has a shape of its own.
pet_shaped() {
    local id
    id=$(pet_window) || return 1
    ! xwininfo -shape -id "$id" | grep -q "No window shape defined"
}

presses() { grep -c "^ButtonPress" "$shots/xev.log" || true; }

# Everything but the pet and the props is as before Mewlark started: few pixels changed.
expect_only_pet_and_props() {
    shot "$1"
    local changed
    changed=$(changed_pixels empty "$1" 0 0 "$width" "$height")
    echo "$1: $changed pixels differ from the desktop without Mewlark"
    ((changed > 300)) || fail "$1: the pet is not shown"
    ((changed < 30000)) || fail "$1: Mewlark covers the desktop beyond the pet and the props"
}

start_x
kill "$compositor_pid"
wait "$compositor_pid" 2>/dev/null || true
xsetroot -solid "$root_colour"
# An ordinary window that reports the presses it gets.
xev -geometry 700x450+100+100 -event button >"$shots/xev.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdotool search --onlyvisible --name "Event Tester" >/dev/null && break; sleep 0.2; done
fresh_home
echo '{"petID": "cat"}' >"$XDG_CONFIG_HOME/Mewlark/settings.json"
xdotool mousemove 450 300
sleep 0.5
shot empty

# The launch's scene leaves a tipped glass and its puddle on the desktop.
export MEWLARK_DEBUG=1 MEWLARK_MISCHIEF=knockGlass
start_mewlark
wait_for_output "no compositor is running" 1
for _ in $(seq 150); do grep -q "finished: knockGlass" "$shots/mewlark.log" && break; sleep 0.2; done
grep "finished: knockGlass" "$shots/mewlark.log" || fail "the launch's scene did not end"
xdotool mousemove 451 300
wait_for_pet_beside_pointer || fail "the pet did not come to the pointer"
pet_shaped || fail "the pet's window is not shaped"
expect_only_pet_and_props shaped

# A click beside the pet goes to the window below.
xdotool mousemove 200 480 click 1
for _ in $(seq 25); do (($(presses) >= 1)) && break; sleep 0.2; done
(($(presses) == 1)) || fail "the click beside the pet did not reach the window below"

# The pet, come to the pointer again, is carried.
wait_for_pet_beside_pointer || fail "the pet did not follow the pointer"
mark_log
# Only the drawn pixels take presses: the one of the pet's nearest the middle of its body.
shot resting
eval "$(xdotool getwindowgeometry --shell "$(pet_window)")"
read -r bx by bw bh <<<"$(changed_box empty resting "$X" "$Y" "$WIDTH" "$HEIGHT")"
read -r px py <<<"$(convert "$shots/empty.png" "$shots/resting.png" -compose difference -composite \
    -crop "${bw}x${bh}+${bx}+${by}" +repage -colorspace gray -threshold 8% txt:- |
    awk -F'[,: ]+' -v cx=$((bw / 2)) -v cy=$((bh * 2 / 3)) -v x0="$bx" -v y0="$by" '
        /#FFFFFF|gray\(255\)/ { d = ($1 - cx) ^ 2 + ($2 - cy) ^ 2
                                 if (best == "" || d < best) { best = d; x = $1; y = $2 } }
        END { print x0 + x, y0 + y }')"
# Pressed at once, before the pet steps away from a pointer come so close.
xdotool mousemove "$px" "$py" sleep 0.15 mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove --sync $((px + 10 * step)) $((py - 5 * step))
    sleep 0.05
done
xdotool mouseup 1
wait_for_log "picked up" 5 || fail "the pet was not picked up"
wait_for_log "dropped" 5 || fail "the pet was not put down"
(($(presses) == 1)) || fail "the press on the pet went to the window below"
shot carried

xcompmgr >/dev/null 2>&1 &
compositor_pid=$!
pids+=($compositor_pid)
wait_for_output "a compositor is running" 1
for _ in $(seq 25); do pet_shaped || break; sleep 0.2; done
pet_shaped && fail "the pet's window kept its shape under a compositor"
sleep 1
shot composited

kill "$compositor_pid"
wait "$compositor_pid" 2>/dev/null || true
wait_for_output "no compositor is running" 2
# The X server leaves the desktop black where the compositor drew it.
xsetroot -solid "$root_colour"
for _ in $(seq 25); do pet_shaped && break; sleep 0.2; done
pet_shaped || fail "the shape did not come back when the compositor stopped"
wait_for_pet_beside_pointer
expect_only_pet_and_props shaped-again
echo "ok: screenshots in $shots"
