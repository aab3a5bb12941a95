#pragma once

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/DesktopFeed.h"
#include "platform/LoginItem.h"
#include "platform/PictureWriter.h"
#include "platform/PointerHelper.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/StatusItem.h"
#include "platform/Windows.h"

#include <filesystem>

namespace mewlark {

// Where the program's files live, decided by the front end.
struct Folders {
    std::filesystem::path builtInPets; // empty when the program has no resource folder
    std::filesystem::path user;        // the user's data folder for Mewlark
};

// Everything the core needs from the outside world.
struct Platform {
    Clock& clock;
    Random& random;
    Preferences& preferences;
    Desktop& desktop;
    WindowSystem& windows;
    SoundSystem& sound;
    StatusItem& statusItem;
    LoginItem& loginItem;
    PictureWriter& pictures;
    PointerHelper& pointerHelper;
    DesktopFeed& desktopFeed;
    Folders folders;
};

} // namespace mewlark
