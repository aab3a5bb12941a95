#pragma once

#include "geometry/Geometry.h"

#include <optional>

struct xcb_connection_t;

namespace mewlark::qt {

// Where the X server has the pointer, in its pixels: either waited for, or asked now and taken
// from a later frame, so that a frame does not stall on the round trip.
class X11PointerQuery {
  public:
    // False outside X11.
    bool ask();
    // The answer to the last ask() once it has come; nothing while it has not.
    std::optional<Point> answer();
    // Asks and waits for the answer; nothing outside X11 or when the server does not answer.
    std::optional<Point> now();

  private:
    void forgetQuestion(xcb_connection_t* c);
    std::optional<unsigned> asked_;
};

} // namespace mewlark::qt
