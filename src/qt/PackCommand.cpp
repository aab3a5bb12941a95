/*
 * Sets up Qt without a display and lets PackKit carry out the request, whose result is the exit
 * status.
 */
#include "PackCommand.h"

#include "QtPictureWriter.h"
#include "QuietRuntimeWarning.h"
#include "SingleInstance.h"
#include "UserFolders.h"
#include "app/PackKit.h"

#include <QGuiApplication>
#include <iostream>

namespace mewlark::qt {

int runPackCommand(int argc, char* argv[], const CommandLine::Request& request) {
    // Drawing the contact sheet needs fonts, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quietMissingRuntimeFolderWarning();
    QGuiApplication app(argc, argv);
    QtPictureWriter pictures;
    PackKit::Tools tools{UserFolders::locate(), pictures, &SingleInstance::reloadPetsEverywhere};
    return PackKit::run(request, tools, std::cout, std::cerr);
}

} // namespace mewlark::qt
