#pragma once

#include <functional>
#include <optional>

namespace mewlark::qt {

// GNOME's do-not-disturb: the `show-banners` key of `org.gnome.desktop.notifications`, read with
// GSettings and followed through its change signal (which Qt's GLib event loop delivers). Where
// the schema is not installed it tells nothing. Kept apart from Qt's headers, as GLib's name a
// field `signals`.
class GnomeBanners {
  public:
    // `quiet` is told the switch at once and at each change: true while banners are off.
    explicit GnomeBanners(std::function<void(std::optional<bool>)> quiet);
    ~GnomeBanners();
    GnomeBanners(const GnomeBanners&) = delete;
    GnomeBanners& operator=(const GnomeBanners&) = delete;

  private:
    static void changed(void* settings, const char* key, void* self);

    std::function<void(std::optional<bool>)> quiet_;
    void* settings_ = nullptr;
};

} // namespace mewlark::qt
