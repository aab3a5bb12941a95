#!/usr/bin/python3
"""Moves GNOME Shell's pointer through absolute positions, a frame apart, through a Mutter
remote-desktop session: mutter_pointer.py WIDTH HEIGHT X Y [X Y ...]. Only relative motion works
without a screen cast, so the pointer is first pushed into the bottom-right corner of the
WIDTH x HEIGHT screen (the top-left one holds the hot corner, whose barrier stops motion)."""
import sys
import time

import dbus

bus = dbus.SessionBus()
remote = bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop")
path = remote.CreateSession(dbus_interface="org.gnome.Mutter.RemoteDesktop")
session = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", path),
                         "org.gnome.Mutter.RemoteDesktop.Session")
session.Start()
session.NotifyPointerMotionRelative(100000.0, 100000.0)
x, y = int(sys.argv[1]) - 1, int(sys.argv[2]) - 1
points = [int(v) for v in sys.argv[3:]]
for to_x, to_y in zip(points[0::2], points[1::2]):
    session.NotifyPointerMotionRelative(float(to_x - x), float(to_y - y))
    x, y = to_x, to_y
    time.sleep(0.016)
session.Stop()
