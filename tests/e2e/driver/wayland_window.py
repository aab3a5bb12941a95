"""A native Wayland window (GTK 3 on its Wayland backend) filling the screen as a maximized
window does, for the tests of Wayland sessions; run it with GDK_BACKEND=wayland, which allows no
other backend. Prints "mapped" once shown and "pressed X Y BUTTON" for each press that reaches it."""
import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402


def say(line):
    print(line, flush=True)
    return False


window = Gtk.Window(title="Native window")
window.add_events(Gdk.EventMask.BUTTON_PRESS_MASK)
window.connect("button-press-event",
               lambda _, e: say(f"pressed {int(e.x_root)} {int(e.y_root)} {e.button}")
               if e.type == Gdk.EventType.BUTTON_PRESS else False)
window.connect("map-event", lambda *_: say("mapped"))
window.connect("destroy", Gtk.main_quit)
window.maximize()
window.show_all()
Gtk.main()
