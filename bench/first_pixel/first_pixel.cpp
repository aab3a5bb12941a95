// Starts a program and times, on the X server, when its pet window (the first window it maps
// that is smaller than the screen) is mapped, and when the screen first shows a pixel of it: a
// pixel inside the window that differs from what the screen showed there before the launch.
//   first_pixel <program> [arguments...]
// prints "pid <n> map <ms> first-pixel <ms>", times after the launch; the program keeps running.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> own(T* reply) {
    return {reply, &std::free};
}

std::vector<std::uint8_t> screenPart(xcb_connection_t* c, xcb_window_t root, int x, int y, int w,
                                     int h) {
    auto image =
        own(xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(x),
                                              int16_t(y), uint16_t(w), uint16_t(h), ~0u),
                                nullptr));
    if (!image)
        return {};
    const std::uint8_t* data = xcb_get_image_data(image.get());
    return {data, data + xcb_get_image_data_length(image.get())};
}

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_pixel <program> [arguments...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const std::vector<std::uint8_t> before =
        screenPart(c, root, 0, 0, screen->width_in_pixels, screen->height_in_pixels);

    const Clock::time_point launch = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Our output is the times alone, and whoever reads it need not wait for the program.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    xcb_window_t pet = XCB_WINDOW_NONE;
    double mapped = 0;
    while (pet == XCB_WINDOW_NONE) {
        auto event = own(xcb_wait_for_event(c));
        if (!event)
            return 1;
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
            continue;
        auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
        auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, map->window), nullptr));
        if (geometry && geometry->width < screen->width_in_pixels) {
            pet = map->window;
            mapped = since(launch);
        }
    }
    for (int tries = 0; tries < 20000; ++tries) {
        auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, pet), nullptr));
        if (!geometry)
            return 1;
        const int x = std::max(0, int(geometry->x)), y = std::max(0, int(geometry->y));
        const int w = std::min(int(geometry->width), screen->width_in_pixels - x);
        const int h = std::min(int(geometry->height), screen->height_in_pixels - y);
        const std::vector<std::uint8_t> now = screenPart(c, root, x, y, w, h);
        const std::size_t stride = std::size_t(screen->width_in_pixels) * 4;
        for (int row = 0; row < h; ++row)
            if (std::memcmp(now.data() + std::size_t(row) * w * 4,
                            before.data() + (y + row) * stride + std::size_t(x) * 4,
                            std::size_t(w) * 4) != 0) {
                std::printf("pid %d map %.1f first-pixel %.1f\n", int(child), mapped,
                            since(launch));
                return 0;
            }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return 1;
}
