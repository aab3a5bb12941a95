/*
 * Gathers the fakes that a test scripts and inspects, and builds one Platform from those same
 * objects. A test sets up or reads a fake by its member name while the code under test works
 * through the platform member.
 */
#pragma once

#include "FakeClock.h"
#include "FakeDesktop.h"
#include "FakeDesktopFeed.h"
#include "FakeLoginItem.h"
#include "FakePointerHelper.h"
#include "FakeSound.h"
#include "FakeStatusItem.h"
#include "FakeWindows.h"
#include "GeometryPrinting.h"
#include "MemoryPreferences.h"
#include "RecordingCanvas.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "platform/Platform.h"

namespace mewlark::test {

// Every fake in one place, with a Platform over them and temporary folders for packs and data.
struct TestPlatform {
    FakeClock clock;
    ScriptedRandom random;
    MemoryPreferences preferences;
    FakeDesktop desktop;
    FakeWindowSystem windows;
    FakeSoundSystem sound;
    FakeStatusItem statusItem;
    FakeLoginItem loginItem;
    RecordingPictureWriter pictures;
    FakePointerHelper pointerHelper;
    FakeDesktopFeed desktopFeed;
    TempFolder builtIn;
    TempFolder user;
    // Members are initialised in order of declaration, so this one stays last: its initialiser
    // asks both folders for their paths.
    Platform platform{clock,    random,        preferences, desktop,
                      windows,  sound,         statusItem,  loginItem,
                      pictures, pointerHelper, desktopFeed, {builtIn.path(), user.path()}};
};

} // namespace mewlark::test
