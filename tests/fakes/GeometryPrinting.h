/*
 * Lets GoogleTest print geometry values; the overloads sit in the namespace of the types because
 * it finds PrintTo by argument-dependent lookup.
 */
#pragma once

#include "geometry/Geometry.h"

#include <ostream>

// Readable failure messages for geometry values.
namespace mewlark {

inline void PrintTo(Point p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}
inline void PrintTo(Vector v, std::ostream* out) {
    *out << "(" << v.dx << ", " << v.dy << ")";
}
inline void PrintTo(Size s, std::ostream* out) {
    *out << s.width << " x " << s.height;
}
// A rectangle at (1, 2) of size 3 by 4 prints as "(1, 2) 3 x 4".
inline void PrintTo(const Rect& r, std::ostream* out) {
    PrintTo(r.origin, out);
    *out << " ";
    PrintTo(r.size, out);
}

} // namespace mewlark
