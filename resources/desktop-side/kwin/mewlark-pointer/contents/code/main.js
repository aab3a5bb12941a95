// Tells Mewlark where the pointer is as it moves. KWin scripts can call D-Bus but not serve it.
// One call is out at a time: Mewlark answers it once a frame has taken the position, and the
// newest position goes out then, so a fast mouse costs Mewlark a call a frame at most. KWin drops
// the answer to a call that failed (Mewlark is not running): a call unanswered for a second no
// longer holds the next one back.
let calls = 0;
let waiting = 0; // the call out, 0 when none is
let sentAt = 0;
let moved = false; // since the call out was sent

function tell() {
    const at = workspace.cursorPos;
    const call = ++calls;
    waiting = call;
    sentAt = Date.now();
    moved = false;
    callDBus("io.github.mewlark.Mewlark", "/io/github/mewlark/Mewlark/Pointer",
             "io.github.mewlark.Mewlark.Pointer", "MovedTo", at.x, at.y, function () {
                 if (waiting !== call)
                     return;
                 waiting = 0;
                 if (moved)
                     tell();
             });
}

workspace.cursorPosChanged.connect(function () {
    if (waiting && Date.now() - sentAt < 1000)
        moved = true;
    else
        tell();
});
