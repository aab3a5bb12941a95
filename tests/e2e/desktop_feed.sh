#!/usr/bin/env bash
# What the desktop feed learns of real windows under openbox, as its debug log tells: a terminal
# comes, moves, goes full-screen (and its screen is covered), comes back, is minimised, is brought
# back above the pet, which is raised over it again, and closes; the panel counts as a dock.
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/windows.sh"

start_x
fresh_home
start_tray
start_mewlark_past_its_scene
panel=$(xdotool search --onlyvisible --name '^tint2$' | head -n 1)
grep -q "^\[mewlark\] window $panel .* dock" "$shots/mewlark.log" || fail "the panel is not a dock"

# Waits up to 20 seconds for a log line after the mark that matches the extended regex $1 (after
# the "[mewlark] " prefix).
wait_for_log_matching() { wait_for 20 "no log line like: $1" logged_since_mark "$1"; }
logged_since_mark() { tail -n +$((log_mark + 1)) "$shots/mewlark.log" | grep -qE "^\[mewlark\] $1\$"; }
# The frame's width and height from the last line about window $1.
frame_size() {
    grep "^\[mewlark\] window $1 " "$shots/mewlark.log" | tail -n 1 | awk '{print $4}' | tr x ' '
}

mark_log
xterm -geometry 80x24+100+100 2>/dev/null &
pids+=($!)
wait_for 20 "no terminal window" eval 'xdotool search --onlyvisible --class xterm >/dev/null'
terminal=$(xdotool search --onlyvisible --class xterm | head -n 1)
wait_for_log_matching "window $terminal [0-9]+x[0-9]+ at 100,[0-9-]+ active"
read -r w h <<<"$(frame_size "$terminal")"
echo "the terminal: window $terminal, its frame ${w}x$h"

# Moved by a program: the frame's top-left corner goes there; the core counts y up from the bottom.
mark_log
xdotool windowmove "$terminal" 300 200
wait_for_log_matching "window $terminal ${w}x$h at 300,$((height - 200 - h)) active"

mark_log
wmctrl -i -r "$terminal" -b add,fullscreen
wait_for_log_matching "window $terminal ${width}x$height at 0,0 undecorated active full-screen"
wait_for_log "screen 1 covered by a full-screen window" || fail "the full-screen window covers nothing"
mark_log
wmctrl -i -r "$terminal" -b remove,fullscreen
wait_for_log_matching "window $terminal ${w}x$h at 300,$((height - 200 - h)) active"
wait_for_log "screen 1 no longer covered" || fail "the screen stayed covered"

mark_log
xdotool windowminimize "$terminal"
wait_for_log_matching "window $terminal ${w}x$h at [0-9-]+,[0-9-]+( active)? minimised"

# Brought back and raised: the pet's window is put back above it. xwininfo lists the root's
# children from the top down.
stack_index() { xwininfo -root -children | grep -n "^ *$(printf '0x%x' "$1") " | cut -d: -f1; }
frame_of() { xwininfo -id "$1" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
pet_above_terminal() {
    local frame pet
    frame=$(stack_index "$(($(frame_of "$terminal")))")
    pet=$(stack_index "$(pet_window)")
    [[ -n "$frame" && -n "$pet" ]] && ((pet < frame))
}
mark_log
wmctrl -i -a "$terminal"
wait_for_log_matching "window $terminal ${w}x$h at 300,$((height - 200 - h)) active"
wait_for 10 "the terminal stayed above the pet" pet_above_terminal

mark_log
kill "$(xdotool getwindowpid "$terminal")"
wait_for_log "window $terminal gone" || fail "the closed terminal is still listed"

# Openbox keeps its windows under ours by itself. Without a window manager, a new window maps on
# top of everything, and the pet's window must be raised over it.
kill "${pids[1]}"
wait "${pids[1]}" 2>/dev/null || true
xterm -geometry 80x24+200+150 2>/dev/null &
pids+=($!)
wait_for 20 "no second terminal" eval 'xdotool search --onlyvisible --class xterm >/dev/null'
terminal=$(xdotool search --onlyvisible --class xterm | head -n 1)
frame_of() { echo "$terminal"; }
wait_for 10 "the new window stayed above the pet" pet_above_terminal
echo ok
