// Moves KWin's pointer to absolute positions through its fake-input protocol, the way a remote
// input tool would: input through XWayland's XTEST stays inside XWayland. KWin grants the protocol
// to any client when run with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
//   kwin_fake_pointer [--every MS] X Y [X Y ...]
//                                     moves to each position in turn, a frame (or MS) apart
//   kwin_fake_pointer click BUTTON    presses and releases a button (272 left, 273 right)
//   kwin_fake_pointer hold            keeps a pointer plugged in until killed
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// The requests of org_kde_kwin_fake_input up to version 4, as in KWin's fake-input.xml.
const wl_interface* noTypes[3] = {nullptr, nullptr, nullptr};
const wl_message fakeInputRequests[] = {
    {"authenticate", "ss", noTypes},  {"pointer_motion", "ff", noTypes},
    {"button", "uu", noTypes},        {"axis", "uf", noTypes},
    {"touch_down", "2uff", noTypes},  {"touch_motion", "2uff", noTypes},
    {"touch_up", "2u", noTypes},      {"touch_cancel", "2", noTypes},
    {"touch_frame", "2", noTypes},    {"pointer_motion_absolute", "3ff", noTypes},
    {"keyboard_key", "4uu", noTypes},
};
const wl_interface fakeInputInterface = {"org_kde_kwin_fake_input", 4, std::size(fakeInputRequests),
                                         fakeInputRequests,         0, nullptr};
constexpr uint32_t authenticate = 0;
constexpr uint32_t button = 2;
constexpr uint32_t pointerMotionAbsolute = 9;

wl_proxy* fakeInput = nullptr;

void announced(void*, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t version) {
    if (std::strcmp(interface, fakeInputInterface.name) == 0 && version >= 3)
        fakeInput = static_cast<wl_proxy*>(
            wl_registry_bind(registry, name, &fakeInputInterface, version < 4 ? version : 4));
}

void withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {announced, withdrawn};

} // namespace

int main(int argc, char* argv[]) {
    const char* program = argv[0];
    int interval = 16; // milliseconds between moves: a frame at 60 frames a second
    if (argc > 2 && std::strcmp(argv[1], "--every") == 0) {
        interval = std::atoi(argv[2]);
        argc -= 2;
        argv += 2;
    }
    const bool click = argc == 3 && std::strcmp(argv[1], "click") == 0;
    const bool hold = argc == 2 && std::strcmp(argv[1], "hold") == 0;
    if (!click && !hold && (argc < 3 || argc % 2 == 0)) {
        std::fprintf(stderr, "usage: %s [--every MS] X Y [X Y ...] | click BUTTON | hold\n",
                     program);
        return 2;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "kwin_fake_pointer: no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::fprintf(stderr, "kwin_fake_pointer: the compositor offers no fake input\n");
        return 1;
    }
    wl_proxy_marshal(fakeInput, authenticate, "mewlark tests", "moves the pointer");
    // KWin's seat has a pointer only while a fake-input client is connected, and Wayland clients
    // take the pointer anew each time it comes: a press sent as the pointer comes may reach them
    // before they hold it. A held pointer stays, as a mouse does.
    if (hold)
        while (wl_display_dispatch(display) >= 0) {
        }
    if (click) {
        const uint32_t code = uint32_t(std::atoi(argv[2]));
        wl_proxy_marshal(fakeInput, button, code, 1u);
        wl_display_roundtrip(display);
        wl_proxy_marshal(fakeInput, button, code, 0u);
        wl_display_roundtrip(display);
    }
    for (int i = 1; !click && i + 1 < argc; i += 2) {
        wl_proxy_marshal(fakeInput, pointerMotionAbsolute, wl_fixed_from_double(std::atof(argv[i])),
                         wl_fixed_from_double(std::atof(argv[i + 1])));
        wl_display_roundtrip(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(interval));
    }
    wl_display_disconnect(display);
    return 0;
}
