#!/usr/bin/python3
"""Saves what KWin shows in an area, pointer included, as a PNG: kwin_screenshot.py X Y W H FILE.

A rootless XWayland has no root picture to take; the compositor does. Needs KWin started with
KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1, and ImageMagick's convert."""
import os
import subprocess
import sys

import dbus

x, y, w, h = (int(v) for v in sys.argv[1:5])
out = sys.argv[5]
read_end, write_end = os.pipe()
screenshot = dbus.SessionBus().get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2")
results = screenshot.CaptureArea(
    x, y, dbus.UInt32(w), dbus.UInt32(h),
    {"include-cursor": True, "native-resolution": False},
    dbus.types.UnixFd(write_end), dbus_interface="org.kde.KWin.ScreenShot2")
os.close(write_end)
with os.fdopen(read_end, "rb") as pipe:
    pixels = pipe.read()
width, height, stride = int(results["width"]), int(results["height"]), int(results["stride"])
rows = b"".join(pixels[row * stride:row * stride + width * 4] for row in range(height))
# QImage's 32-bit formats keep each pixel as one word: blue, green, red, alpha in memory order.
subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-", out],
               input=rows, check=True)
