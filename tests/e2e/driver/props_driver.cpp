// The real pet and props windows, with props placed from commands on standard input, so that an
// end-to-end test can put props where it wants them without waiting for the pet's mischief.
//   add KIND X Y      a prop (KIND as the prop kind's name; "bowl:kibble", "bauble:right")
//   underpet KIND     a prop at the pet's feet
//   move X Y          the newest prop, there, as the pet carries one
//   snow on|off
//   place EMOJI       bowl placing mode
//   frame             prints the props window's frame
//   reshow            hides the props window and shows it again
// Prints "cleaned KIND", "placed X Y", "cancelled" and "frame X Y W H" as things happen, and
// "done COMMAND" once a command is carried out and the X server has done what it asked of it.
#include "QtPlatform.h"
#include "X11Hints.h"
#include "app/AppDelegate.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace mewlark;

namespace {

std::optional<PropKind> kindNamed(const std::string& text) {
    const std::string name = text.substr(0, text.find(':'));
    const std::string payload =
        text.find(':') == std::string::npos ? "" : text.substr(text.find(':') + 1);
    for (int i = 0; i <= int(PropType::bauble); ++i) {
        PropKind kind = PropKind::glass();
        kind.type = PropType(i);
        if (kind.name() != name)
            continue;
        kind.foodID = payload;
        kind.towardsRight = payload == "right";
        kind.festive = payload == "festive";
        return kind;
    }
    return std::nullopt;
}

void say(const std::string& line) {
    std::cout << line << std::endl;
}

// A reply to a request comes after the server has handled every request sent before it.
void waitForTheXServer() {
    if (xcb_connection_t* c = qt::X11Hints::connection())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void run(AppDelegate& delegate, const std::string& line) {
    PropsLayer& props = delegate.props();
    std::istringstream in(line);
    std::string command, argument;
    in >> command >> argument;
    if (command == "add" || command == "underpet") {
        Point at = delegate.pet().pos();
        if (command == "add")
            in >> at.x >> at.y;
        if (auto kind = kindNamed(argument))
            props.add(*kind, at);
    } else if (command == "move") {
        Point at{std::stod(argument), 0};
        in >> at.y;
        if (!props.props().empty())
            props.move(props.props().back().id, at);
    } else if (command == "snow") {
        props.setSnow(argument == "on");
    } else if (command == "place") {
        props.startPlacing(argument);
    } else if (command == "reshow") {
        props.setHidden(true);
        props.setHidden(false);
    } else if (command == "frame") {
        const Rect f = props.frame();
        std::ostringstream out;
        out << "frame " << f.origin.x << " " << f.origin.y << " " << f.size.width << " "
            << f.size.height;
        say(out.str());
    }
}

} // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);           // lets the loop below see lines already buffered
    qt::X11Hints::sendImagesThroughTheSocket(); // draws as the app does
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    qt::QtPlatform qtPlatform(true);
    AppDelegate delegate(qtPlatform.platform);
    if (delegate.applicationDidFinishLaunching() == AppDelegate::Launch::terminated)
        return 1;
    PropsLayer& props = delegate.props();
    const auto placed = [&](Point at) {
        props.add(PropKind::bowl("kibble"), at);
        say("placed " + std::to_string(int(at.x)) + " " + std::to_string(int(at.y)));
    };
    props.setCallbacks(
        {.cleaned = [](const Prop& p) { say("cleaned " + std::string(p.kind.name())); },
         .placed = placed,
         .placingCancelled = [] { say("cancelled"); }});

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        // One read may bring several lines; take every one that is buffered.
        std::string line;
        do {
            if (!std::getline(std::cin, line)) {
                input.setEnabled(false);
                return;
            }
            run(delegate, line);
            waitForTheXServer();
            say("done " + line);
        } while (std::cin.rdbuf()->in_avail() > 0);
    });

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1000 / 60);
    QObject::connect(&timer, &QTimer::timeout, [&] { delegate.tick(); });
    timer.start();
    say("ready");
    return app.exec();
}
