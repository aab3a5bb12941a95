#pragma once

#include <algorithm>

// Points in the system's own coordinates: origin at the bottom-left of the main screen, y up.
namespace mewlark {

struct Vector {
    double dx = 0;
    double dy = 0;
    friend bool operator==(const Vector&, const Vector&) = default;
};

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
    Point operator+(Vector v) const { return {x + v.dx, y + v.dy}; }
    Point& operator+=(Vector v) { return *this = *this + v; }
    Vector operator-(Point p) const { return {x - p.x, y - p.y}; }
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    Point origin;
    Size size;
    friend bool operator==(const Rect&, const Rect&) = default;

    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // Left and bottom edges are inside, right and top edges outside.
    bool contains(Point p) const {
        return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }
    // Whether the two share any area; touching edges share none.
    bool intersects(const Rect& o) const {
        return minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
    }
};

// Farther out than this every screen is about as far as the next. A point clamped here keeps
// squared distances to the screens finite, which past about 1e154 they are not.
inline constexpr double farAway = 1e9;
inline Point withinFarAway(Point p) {
    return {std::clamp(p.x, -farAway, farAway), std::clamp(p.y, -farAway, farAway)};
}

} // namespace mewlark
