// Tells Mewlark where the pointer is as it moves, while Mewlark is running (GNOME 43 and 44).
const { Gio, GLib, Meta } = imports.gi;

const name = 'io.github.mewlark.Mewlark';

class MewlarkPointer {
    enable() {
        this._tracker = Meta.CursorTracker.get_for_display(global.display);
        // Mutter 45 and later count the listeners that want the position; 43 and 44 always tell.
        this._tracker.track_position?.();
        this._watch = Gio.bus_watch_name(Gio.BusType.SESSION, name, Gio.BusNameWatcherFlags.NONE,
            () => { this._running = true; }, () => { this._running = false; });
        this._moved = this._tracker.connect('position-invalidated', () => {
            if (!this._running)
                return;
            if (this._calling)
                this._stale = true;
            else
                this._tell();
        });
    }

    // One call is out at a time: Mewlark answers it once a frame has taken the position, and the
    // newest position goes out then, so a fast mouse costs Mewlark a call a frame at most.
    _tell() {
        const [x, y] = global.get_pointer();
        this._calling = true;
        this._stale = false;
        Gio.DBus.session.call(name, '/io/github/mewlark/Mewlark/Pointer',
            'io.github.mewlark.Mewlark.Pointer', 'MovedTo', new GLib.Variant('(dd)', [x, y]),
            null, Gio.DBusCallFlags.NO_AUTO_START, 1000, null, (connection, result) => {
                this._calling = false;
                try {
                    connection.call_finish(result);
                } catch {
                    // Mewlark quit, or took too long: the next move tells it anew.
                }
                if (this._stale && this._running)
                    this._tell();
            });
    }

    disable() {
        this._tracker.disconnect(this._moved);
        this._tracker.untrack_position?.();
        Gio.bus_unwatch_name(this._watch);
        this._tracker = null;
        this._running = false;
        this._stale = false;
    }
}

function init() {
    return new MewlarkPointer();
}
