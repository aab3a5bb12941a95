#pragma once

#include "geometry/Geometry.h"
#include "platform/Color.h"
#include "platform/Image.h"

#include <string_view>

namespace mewlark {

enum class FontWeight { regular, medium, semibold, bold, heavy };

enum class FontFace {
    system,  // the desktop's UI font
    rounded, // a rounded UI face where one exists
    monoBold // a bold monospaced face for pixel-style labels
};

struct Font {
    double size = 12;
    FontWeight weight = FontWeight::regular;
    FontFace face = FontFace::system;
    friend bool operator==(const Font&, const Font&) = default;
};

// A drawing surface in y-up coordinates (the origin at the bottom-left of the view). Text and
// images are drawn upright. Images are always scaled nearest-neighbour so pixel art stays crisp.
// Emoji in text are drawn in colour.
class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(double dx, double dy) = 0;
    virtual void rotate(double radians) = 0; // anticlockwise
    virtual void scale(double sx, double sy) = 0;
    // Multiplies the opacity of everything drawn until the matching restore.
    virtual void setOpacity(double opacity) = 0;

    virtual void drawImage(const Image& image, Rect destination) = 0;
    virtual void fillRect(Rect rect, Color color) = 0;
    virtual void fillOval(Rect rect, Color color) = 0;
    virtual void fillRoundedRect(Rect rect, double radius, Color color) = 0;
    virtual void strokeRect(Rect rect, double lineWidth, Color color) = 0;
    virtual void strokeOval(Rect rect, double lineWidth, Color color) = 0;
    virtual void strokeRoundedRect(Rect rect, double radius, double lineWidth, Color color) = 0;
    virtual void strokeLine(Point from, Point to, double lineWidth, Color color) = 0;

    // Draws text with the bottom-left corner of its box at origin.
    virtual void drawText(std::string_view text, Point origin, const Font& font, Color color) = 0;
    // The same with a soft rim of the halo colour around the glyphs, so the text stays readable
    // over dark and light windows alike.
    virtual void drawHaloText(std::string_view text, Point origin, const Font& font, Color color,
                              Color halo) = 0;
    virtual Size measureText(std::string_view text, const Font& font) = 0;

    // Whether anything drawn inside the rectangle (current coordinates) would show in this
    // drawing: a window repainting only some of itself clips the rest away, so a view may skip
    // costly parts there.
    virtual bool showsAny(Rect) const { return true; }
};

} // namespace mewlark
