#pragma once

#include "GeometryPrinting.h"
#include "platform/Canvas.h"
#include "platform/PictureWriter.h"

#include <optional>
#include <string>
#include <vector>

namespace mewlark::test {

// 2-D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool mirrored() const { return a * d - b * c < 0; }
};

// Remembers every drawing call with the transform and opacity in force at the time.
class RecordingCanvas : public Canvas {
  public:
    enum class Kind {
        image,
        fillRect,
        fillOval,
        fillRoundedRect,
        strokeRect,
        strokeOval,
        strokeRoundedRect,
        line,
        text
    };
    struct Op {
        Kind kind;
        Rect rect;        // the rectangle as given (or the text box at its origin)
        Affine transform; // in force when drawn
        double opacity = 1;
        Color color;
        const Image* image = nullptr;
        std::string text;
        Font font;
        Point from, to;         // lines
        Color halo{0, 0, 0, 0}; // text drawn with a halo
        Point origin() const { return transform.apply(rect.origin); }
    };

    std::vector<Op> ops;
    std::vector<std::string> calls; // transform calls, in order: "save", "translate", ...
    // Text is measured as 0.6 em per byte wide and 1.2 em high.
    // The part being repainted, compared with rectangles as given (without the transform);
    // absent: all of it.
    std::optional<Rect> repaint;
    bool showsAny(Rect rect) const override {
        return !repaint || (rect.minX() < repaint->maxX() && repaint->minX() < rect.maxX() &&
                            rect.minY() < repaint->maxY() && repaint->minY() < rect.maxY());
    }
    Size measureText(std::string_view text, const Font& font) override {
        return {0.6 * font.size * double(text.size()), 1.2 * font.size};
    }

    void save() override;
    void restore() override;
    void translate(double dx, double dy) override;
    void rotate(double radians) override;
    void scale(double sx, double sy) override;
    void setOpacity(double opacity) override;
    void drawImage(const Image& image, Rect destination) override;
    void fillRect(Rect rect, Color color) override { shape(Kind::fillRect, rect, color); }
    void fillOval(Rect rect, Color color) override { shape(Kind::fillOval, rect, color); }
    void fillRoundedRect(Rect rect, double, Color color) override {
        shape(Kind::fillRoundedRect, rect, color);
    }
    void strokeRect(Rect rect, double, Color color) override {
        shape(Kind::strokeRect, rect, color);
    }
    void strokeOval(Rect rect, double, Color color) override {
        shape(Kind::strokeOval, rect, color);
    }
    void strokeRoundedRect(Rect rect, double, double, Color color) override {
        shape(Kind::strokeRoundedRect, rect, color);
    }
    void strokeLine(Point from, Point to, double lineWidth, Color color) override;
    void drawText(std::string_view text, Point origin, const Font& font, Color color) override;
    void drawHaloText(std::string_view text, Point origin, const Font& font, Color color,
                      Color halo) override;

    std::vector<const Op*> of(Kind kind) const;
    Affine current() const { return state_.transform; }

  private:
    struct State {
        Affine transform;
        double opacity = 1;
    };
    void shape(Kind kind, Rect rect, Color color);
    State state_;
    std::vector<State> stack_;
};

// Hands the drawing to a recording canvas instead of writing a file.
class RecordingPictureWriter : public PictureWriter {
  public:
    RecordingCanvas canvas;
    Size size;
    std::filesystem::path file;
    bool succeed = true;

    bool writePng(Size s, const std::function<void(Canvas&)>& draw,
                  const std::filesystem::path& f) override {
        size = s;
        file = f;
        draw(canvas);
        return succeed;
    }
};

} // namespace mewlark::test
