// Tells Mewlark where the pointer is at each move, while Mewlark is running (GNOME 45 and later).
import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import Meta from 'gi://Meta';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

const name = 'io.github.mewlark.Mewlark';

export default class MewlarkPointer extends Extension {
    enable() {
        // GNOME 46 moved the cursor tracker from the display to the backend.
        this._tracker = global.backend.get_cursor_tracker?.() ??
            Meta.CursorTracker.get_for_display(global.display);
        // Mutter 45 and later count the listeners that want the position; 43 and 44 always tell.
        this._tracker.track_position?.();
        this._watch = Gio.bus_watch_name(Gio.BusType.SESSION, name, Gio.BusNameWatcherFlags.NONE,
            () => { this._running = true; }, () => { this._running = false; });
        this._moved = this._tracker.connect('position-invalidated', () => {
            if (!this._running)
                return;
            const [x, y] = global.get_pointer();
            Gio.DBus.session.call(name, '/io/github/mewlark/Mewlark/Pointer',
                'io.github.mewlark.Mewlark.Pointer', 'MovedTo', new GLib.Variant('(dd)', [x, y]),
                null, Gio.DBusCallFlags.NO_AUTO_START, -1, null, null);
        });
    }

    disable() {
        this._tracker.disconnect(this._moved);
        this._tracker.untrack_position?.();
        Gio.bus_unwatch_name(this._watch);
        this._tracker = null;
        this._running = false;
    }
}
