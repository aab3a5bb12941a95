#pragma once

#include "X11Stack.h"

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace mewlark::qt {

// The one subscription to the root window's events that every part of the front end shares: its
// children coming, going, moving and restacking, and its properties changing. It keeps the
// children's stack and hands each event on, with what it changed in the stack, to the listeners,
// which see the events of the other windows they subscribed to on Qt's connection too. Does
// nothing outside X11.
class X11RootWatch : public QAbstractNativeEventFilter {
  public:
    X11RootWatch();
    ~X11RootWatch() override;
    X11RootWatch(const X11RootWatch&) = delete;
    X11RootWatch& operator=(const X11RootWatch&) = delete;

    bool active() const { return stack_.has_value(); }
    xcb_connection_t* connection() const { return c_; }
    std::uint32_t root() const { return root_; }
    // Empty outside X11.
    const std::vector<X11Child>& children() const;

    // A listener returns true for an event that only it asked for, which Qt then never sees.
    using Listener = std::function<bool(const xcb_generic_event_t&, X11Stack::Change)>;
    void listen(Listener listener) { listeners_.push_back(std::move(listener)); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

  private:
    xcb_connection_t* c_ = nullptr;
    std::uint32_t root_ = 0;
    std::optional<X11Stack> stack_;
    std::vector<Listener> listeners_;
};

} // namespace mewlark::qt
