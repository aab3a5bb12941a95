#!/usr/bin/env bash
# KDE Plasma on Wayland with a mess on the desktop: a click made through KWin far from the mess
# and the pet reaches the native Wayland window below, also where the mess lay before it was
# carried off, and a click on the mess cleans it up; a click anywhere places a bowl. KWin 5 hands
# an XWayland window every click over its whole rectangle, whatever its input region, so there the
# props window must cover the mess and not the screen, and follow it, and snow must stay off.
reason=$(bash "$(dirname "$0")/wayland_needs.sh" kde) || { echo "skipped: $reason"; exit 77; }
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/wayland_session.sh"
source "$(dirname "$0")/menu.sh"
source "$(dirname "$0")/props_driver.sh"


fresh_home
start_kwin
start_native_window
start_props_driver
wait_for 20 "the pet did not settle" wait_for_feet_still
kwin_shot empty
# Once a prop shows, the props window is no wider than the pet's: the pet's is the one seen now.
pet_id=$(pet_window)
pet_window() { echo "$pet_id"; }

# The mess lies on the half of the screen away from the pet; the core's y grows upwards from the
# bottom of the screen.
mx=$((fx < width / 2 ? 960 : 320))
my=400
run add poop "$mx" $((height - my))
# The pet keeps out of the box around the mess, so what changed there is the mess.
mess_drawn() {
    kwin_shot mess
    read -r fx fy <<<"$(pet_feet)"
    ((fx < mx - 160 || fx > mx + 160 || fy < my - 80 || fy > my + 120)) &&
        (($(changed_pixels empty mess $((mx - 40)) $((my - 60)) 80 80) > 100))
}
wait_for 15 "the mess was not drawn at $mx,$my" mess_drawn
send frame
echo "props window: $(grep "^frame" "$shots/driver.log" | tail -1), mess at $mx,$my"

# Of the screen's corners, the one farthest from both the mess and the pet.
far=0
for corner in "60 60" "$((width - 60)) 60" "60 $((height - 60))" "$((width - 60)) $((height - 60))"; do
    read -r cx cy <<<"$corner"
    to_mess=$(((cx - mx) ** 2 + (cy - my) ** 2))
    to_pet=$(((cx - fx) ** 2 + (cy - fy) ** 2))
    nearer=$((to_mess < to_pet ? to_mess : to_pet))
    ((nearer > far)) && { far=$nearer; x=$cx; y=$cy; }
done
click_reaches_native_window "$x" "$y" ||
    fail "a click at $x,$y, away from the mess at $mx,$my and the pet (feet at $fx,$fy), did not reach the native window"

# Carried further from the pet, the mess leaves its old place to the native window.
old_x=$mx
mx=$((mx < fx ? mx - 200 : mx + 200))
run move "$mx" $((height - my))
wait_for 15 "the mess was not drawn at $mx,$my once carried there" mess_drawn
click_reaches_native_window "$old_x" "$my" ||
    fail "a click where the mess lay before it was carried, at $old_x,$my, did not reach the native window"

# KWin 5 would give snow over every screen every click: it is left out there, and said so. KWin 6
# keeps to the window's input region, and the snow falls.
run snow on
click_reaches_native_window "$x" "$y" ||
    fail "with snow on, a click at $x,$y far from the mess did not reach the native window"
if ((KDE_SESSION_VERSION < 6)); then
    grep -q "no snow falls" "$shots/driver.log" || fail "the driver did not say that no snow falls"
else
    grep -q "no snow falls" "$shots/driver.log" && fail "no snow fell on KWin $KDE_SESSION_VERSION"
fi
run snow off

# Mewlark's window other than the pet's that holds the point $1,$2.
props_window_at() {
    local id pet X Y WIDTH HEIGHT SCREEN
    pet=$(pet_window)
    for id in $(xdotool search --onlyvisible --pid "$mewlark_pid" 2>/dev/null); do
        [[ "$id" == "$pet" ]] && continue
        eval "$(xdotool getwindowgeometry --shell "$id")"
        ((X <= $1 && $1 < X + WIDTH && Y <= $2 && $2 < Y + HEIGHT)) && { echo "$id"; return 0; }
    done
    return 1
}
# The props window takes the pointer over a mess once a frame has seen it there.
pointer_on_mess() { [[ "$(window_under_pointer)" == "$(props_window_at "$mx" $((my - 10)))" ]]; }
kwin_pointer "$mx" $((my - 10))
wait_for 10 "the props window did not take the pointer over the mess" pointer_on_mess
kwin_pointer click 272
expect_line "cleaned poop"
grep -q "^pressed $mx $((my - 10)) " "$shots/native.log" && fail "the click on the mess reached the native window too"

# While a bowl is being placed, the props window covers the screen and a click anywhere places it.
run place 🐟
wait_for 10 "placing did not cover the screen" props_window
kwin_pointer "$x" "$y"
wait_for 10 "placing did not take the pointer" pointer_on_props
kwin_pointer click 272
expect_line "placed $x $((height - y))"
echo "a click far from the mess reached the native window, one on the mess cleaned it up, and" \
    "one anywhere placed a bowl"
