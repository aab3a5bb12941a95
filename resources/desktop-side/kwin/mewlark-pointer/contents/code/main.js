// Tells Mewlark where the pointer is at each move. KWin scripts can call D-Bus but not serve it,
// so the position goes out on every move; Mewlark takes the newest one for each frame.
workspace.cursorPosChanged.connect(function () {
    const at = workspace.cursorPos;
    callDBus("io.github.mewlark.Mewlark", "/io/github/mewlark/Mewlark/Pointer",
             "io.github.mewlark.Mewlark.Pointer", "MovedTo", at.x, at.y);
});
