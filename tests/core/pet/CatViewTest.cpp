/*
 * Checks what the view paints by drawing on a recording canvas, which keeps the transform calls by
 * name and the painted images and texts with the transform each was painted under. A test changes
 * the look or settings, draws, and reads the records back. Changes made after show() still count,
 * so the view has to read both when it draws. The body comes first with the hat inside its
 * transform, while particles are placed outside it and speech follows the other particles. The y
 * axis points up, so a lift adds to y.
 */
#include "pet/CatView.h"
#include "CaseName.h"
#include "CatRig.h"
#include "RecordingCanvas.h"
#include "packs/PixelArt.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace mewlark {
namespace {

using test::Affine;
using test::PackOptions;
using test::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

constexpr Size bounds{304, 294};

// A look of the pet drawn in the view, in the pack's pictures at the settings' size.
struct ViewRig {
    // The order of the members matters: settings is built on preferences, which must therefore
    // come first. Members are destroyed in reverse, so the view is gone before the settings and
    // look it was shown.
    test::MemoryPreferences preferences;
    Settings settings{preferences};
    PetPackRef pack;
    CatLook look;
    CatView view;
    RecordingCanvas canvas;

    // Shows the rig's own look and settings, so a test changes them through the rig and sees the
    // result in draw(). The feet point lies at half the width of the bounds, 304 / 2 = 152, and 40
    // up.
    explicit ViewRig(const PackOptions& options = {}) : pack(test::memoryPack(options)) {
        view.show(pack, settings, look);
        view.feet = {152, 40};
    }
    void draw() { view.draw(canvas, bounds); }
    // The body is the first image painted, and a worn hat the second. at() throws when nothing was
    // painted, so tests that expect no image ask the canvas directly.
    const RecordingCanvas::Op& body() const { return *canvas.of(Kind::image).at(0); }
};

// Compares entry by entry with a small tolerance, since sines, cosines and roots round. A point
// (x, y) goes to (a x + c y + tx, b x + d y + ty).
void expectAffine(const Affine& got, const Affine& want) {
    EXPECT_NEAR(got.a, want.a, 1e-9);
    EXPECT_NEAR(got.b, want.b, 1e-9);
    EXPECT_NEAR(got.c, want.c, 1e-9);
    EXPECT_NEAR(got.d, want.d, 1e-9);
    EXPECT_NEAR(got.tx, want.tx, 1e-9);
    EXPECT_NEAR(got.ty, want.ty, 1e-9);
}

TEST(CatView, BodyIsTranslatedThenRotatedThenScaled) {
    ViewRig v;
    CatLook& look = v.look;
    look.facing = -1;
    look.pawJab = 5;
    look.lift = 10;
    look.tilt = 10;
    look.squash = 0.81;
    v.draw();
    // Images are kept apart from these calls, so the list shows only the transform steps. The
    // order is part of the result: scaling before rotating would shear a squashed body.
    EXPECT_EQ(v.canvas.calls,
              (std::vector<std::string>{"save", "translate", "rotate", "scale", "restore"}));
    // translate(-5 + 152, 10 + 40) . rotate(-10 degrees) . scale(-1 / 0.9, 0.81)
    const double r = -10 * std::numbers::pi / 180;
    // The width factor is 1 / sqrt(squash), here 1 / sqrt(0.81) = 1 / 0.9, and facing gives it its
    // sign. Facing also turns the sign of the jab and the tilt, hence -5 and -10 degrees above.
    const double sx = -1 / 0.9, sy = 0.81;
    expectAffine(v.body().transform, {std::cos(r) * sx, std::sin(r) * sx, -std::sin(r) * sy,
                                      std::cos(r) * sy, 147, 50});
    // A 100 x 80 sprite at size 0.6, its bottom centre on the feet point.
    EXPECT_EQ(v.body().rect, (Rect{{-30, 0}, {60, 48}}));
    EXPECT_EQ(v.body().image, v.pack->sprites[Pose::idle]);
    EXPECT_EQ(v.body().opacity, 1);
}

struct MirrorCase {
    const char* name;
    Pose pose;
    double facing;
    bool mirrored;
};

class PetMirroring : public testing::TestWithParam<MirrorCase> {};

TEST_P(PetMirroring, MirroredWhenTheArtFacesTheOtherWay) {
    const auto& c = GetParam();
    ViewRig v;
    v.look.pose = c.pose;
    v.look.facing = c.facing;
    v.draw();
    EXPECT_EQ(v.body().transform.mirrored(), c.mirrored);
}

// The idle art faces right and the sleep art faces left, so the same facing mirrors one and not
// the other. A rule that looked at facing alone would turn the sleeping pet round.
INSTANTIATE_TEST_SUITE_P(
    CatView, PetMirroring,
    testing::Values(
        MirrorCase{.name = "idleRight", .pose = Pose::idle, .facing = 1, .mirrored = false},
        MirrorCase{.name = "idleLeft", .pose = Pose::idle, .facing = -1, .mirrored = true},
        MirrorCase{.name = "sleepLeft", .pose = Pose::sleep, .facing = -1, .mirrored = false},
        MirrorCase{.name = "sleepRight", .pose = Pose::sleep, .facing = 1, .mirrored = true}),
    test::caseName);

TEST(CatView, PositiveTiltLiftsTheNoseEitherWay) {
    // With facing -1 the mirror puts local x = 30 at -30, and the rotation turns to -10 degrees,
    // so its height is -30 * sin(-10) = 5.2 above the feet, the same as 30 * sin(10) when facing
    // right. Without the change of sign the mirrored nose would dip.
    for (double facing : {1.0, -1.0}) {
        ViewRig v;
        v.look.facing = facing;
        v.look.tilt = 10;
        v.draw();
        // The front of the body (local x = +w/2 in art that faces right) ends up higher.
        const Affine& t = v.body().transform;
        EXPECT_GT(t.apply({30, 0}).y, t.apply({-30, 0}).y) << facing;
    }
}

struct SquashCase {
    const char* name;
    double squash;
    double width;
};

class PetSquashWidth : public testing::TestWithParam<SquashCase> {};

TEST_P(PetSquashWidth, SquashingWidensStretchingNarrows) {
    const auto& c = GetParam();
    ViewRig v;
    v.look.squash = c.squash;
    v.draw();
    // The default look is neither mirrored nor tilted, so a and d are the bare width and height
    // factors.
    EXPECT_NEAR(v.body().transform.a, c.width, 1e-9);
    EXPECT_NEAR(v.body().transform.d, c.squash, 1e-9);
}

// Width times width times squash stays 1 until the squash falls below 0.5, where the width stops
// growing. At 0.4 the height is still 0.4, but the width is 1 / sqrt(0.5) = 1.41 instead of 1 /
// sqrt(0.4) = 1.58.
INSTANTIATE_TEST_SUITE_P(
    CatView, PetSquashWidth,
    testing::Values(SquashCase{.name = "squashed", .squash = 0.81, .width = 1 / 0.9},
                    SquashCase{.name = "stretched", .squash = 1.21, .width = 1 / 1.1},
                    SquashCase{.name = "rest", .squash = 1, .width = 1},
                    SquashCase{.name = "flattened", .squash = 0.4, .width = 1 / std::sqrt(0.5)}),
    test::caseName);

TEST(CatView, SizeScalesTheSpriteAroundTheFeetPoint) {
    ViewRig v;
    // The size is set after show(), so it must be read at drawing time. The 100 x 80 sprite
    // becomes 200 x 160 and grows sideways and upwards from the feet point, which stays where it
    // was.
    v.settings.setSize(2);
    v.draw();
    EXPECT_EQ(v.body().rect, (Rect{{-100, 0}, {200, 160}}));
    EXPECT_EQ(v.body().transform.apply({0, 0}), (Point{152, 40}));
}

TEST(CatView, HatIsDrawnInsideTheBodyTransform) {
    ViewRig v;
    v.look.hat = true;
    v.look.facing = -1;
    v.look.squash = 0.9;
    v.draw();
    const auto images = v.canvas.of(Kind::image);
    ASSERT_EQ(images.size(), 2u);
    // Compares addresses, so the view must paint the one shared hat picture, not a copy of it.
    EXPECT_EQ(images[1]->image, &PixelArt::santaHat());
    // The hat's own transform starts from the body's, so it is mirrored and squashed with it.
    const Affine& hat = images[1]->transform;
    const Affine& body = images[0]->transform;
    EXPECT_TRUE(hat.mirrored());
    // Equal determinants let the hat be moved and turned on the head but not change its area. Here
    // both are -1 / sqrt(0.9) * 0.9 = -0.95, the minus coming from the mirror.
    EXPECT_NEAR(hat.a * hat.d - hat.b * hat.c, body.a * body.d - body.b * body.c, 1e-9);
    ASSERT_GE(v.canvas.calls.size(), 6u);
    EXPECT_EQ(v.canvas.calls.back(), "restore");
    EXPECT_EQ(v.canvas.calls[v.canvas.calls.size() - 2], "restore"); // the hat's, then the body's
}

TEST(CatView, NoHatUnlessWorn) {
    ViewRig v;
    v.draw();
    EXPECT_EQ(v.canvas.of(Kind::image).size(), 1u);
}

TEST(CatView, PoseWithoutImageDrawsOnlyParticles) {
    // The pack holds only the required poses, and eat is not among them. Without a body there is
    // no transform for the hat to sit in, so it is left out too, although it is worn.
    PackOptions options;
    options.poses = test::requiredPoses();
    ViewRig v(options);
    v.look.pose = Pose::eat;
    v.look.hat = true;
    v.look.particles.push_back({"♥", {1, 0, 0, 1}, {0, 0}, {}, 1, 2, 20});
    v.draw();
    EXPECT_TRUE(v.canvas.of(Kind::image).empty());
    EXPECT_EQ(v.canvas.of(Kind::text).size(), 1u);
}

// Opacity is the product of two ramps, each held to at most 1: age / 0.15 at the start and (life -
// age) / 0.5 at the end. Both count in time, not in shares of the life.
struct FadeCase {
    const char* name;
    double age;
    double life;
    double opacity; // negative: not drawn
};

class PetParticleFade : public testing::TestWithParam<FadeCase> {};

TEST_P(PetParticleFade, FadesInAndOut) {
    const auto& c = GetParam();
    ViewRig v;
    v.look.particles.push_back({"z", Color::grey(0.25), {10, 20}, {}, c.age, c.life, 15});
    v.draw();
    const auto texts = v.canvas.of(Kind::text);
    // Particles that are not yet born or fully transparent must leave no text at all, so there is
    // nothing further to look at.
    if (c.opacity < 0) {
        EXPECT_TRUE(texts.empty());
        return;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0]->color.a, c.opacity, 1e-9);
    // Fading touches only the alpha; the grey itself stays as given.
    EXPECT_EQ(texts[0]->color.r, 0.25);
}

// In bothAtOnce the life is too short for the ramps to stay apart: 0.075 / 0.15 = 0.5 and (0.325 -
// 0.075) / 0.5 = 0.5 give 0.25. Taking the smaller of the two would give 0.5.
INSTANTIATE_TEST_SUITE_P(
    CatView, PetParticleFade,
    testing::Values(FadeCase{.name = "notStarted", .age = -0.1, .life = 1, .opacity = -1},
                    FadeCase{.name = "justBorn", .age = 0, .life = 1, .opacity = -1},
                    FadeCase{.name = "fadingIn", .age = 0.075, .life = 1, .opacity = 0.5},
                    FadeCase{.name = "full", .age = 0.5, .life = 2, .opacity = 1},
                    FadeCase{.name = "fadingOut", .age = 0.75, .life = 1, .opacity = 0.5},
                    FadeCase{.name = "bothAtOnce", .age = 0.075, .life = 0.325, .opacity = 0.25}),
    test::caseName);

TEST(CatView, ParticlesAreDrawnUntransformedBesideTheFeetPoint) {
    ViewRig v;
    CatLook& look = v.look;
    look.lift = 30;
    look.tilt = 12;
    look.squash = 0.8;
    look.particles.push_back({"mew", Color::grey(0.2), {15, 99}, {}, 0.5, 1.2, 10.4});
    v.draw();
    const auto texts = v.canvas.of(Kind::text);
    ASSERT_EQ(texts.size(), 1u);
    // The default transform is expected although the body is lifted, tilted and squashed, so words
    // stay upright and don't move with it.
    expectAffine(texts[0]->transform, {});
    EXPECT_EQ(texts[0]->text, "mew");
    // The text starts 0.3 of its size left of its offset, whatever its length: 15 + 152 - 3.12 =
    // 163.88.
    EXPECT_NEAR(texts[0]->rect.origin.x, 15 + 152 - 0.3 * 10.4, 1e-9);
    EXPECT_NEAR(texts[0]->rect.origin.y, 99 + 40, 1e-9);
    EXPECT_EQ(texts[0]->font, (Font{10.4, FontWeight::bold, FontFace::monoBold}));
}

TEST(CatView, DarkWordsGetALightRimThatFadesWithThemColouredSymbolsNone) {
    ViewRig v;
    v.look.particles.push_back({"+1", Color::grey(0.2), {}, {}, 0.075, 2, 12}); // half faded in
    v.look.particles.push_back({"♥", {1, 0.42, 0.62}, {}, {}, 0.5, 2, 12});
    v.draw();
    const auto texts = v.canvas.of(Kind::text);
    ASSERT_EQ(texts.size(), 2u);
    // The rim's own alpha of 0.85 is multiplied by the fade, 0.075 / 0.15 = 0.5, giving 0.425. A
    // rim that kept 0.85 would show before its word does.
    EXPECT_EQ(texts[0]->halo, Color::grey(1, 0.85 * 0.5));
    EXPECT_EQ(texts[0]->color, Color::grey(0.2, 0.5));
    EXPECT_EQ(texts[1]->halo.a, 0);
}

TEST(CatView, ParticlesKeepTheirOrder) {
    ViewRig v;
    for (const char* text : {"a", "b", "c"})
        v.look.particles.push_back({text, {}, {}, {}, 0.5, 1, 10});
    v.draw();
    const auto texts = v.canvas.of(Kind::text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->text + texts[1]->text + texts[2]->text, "abc");
}

TEST(CatView, SpeechIsDrawnOverTheHeartsThatCameAfterIt) {
    ViewRig v;
    // The last value marks speech. Drawing goes as if in two passes, the others first and then
    // speech, and each group keeps its order in the list, so +83 still comes before +2.
    v.look.particles.push_back({"+83 pts!", Color::grey(0.2), {}, {}, 0.5, 2, 15, true});
    v.look.particles.push_back({"♥", {1, 0.42, 0.62}, {}, {}, 0.5, 2, 12});
    v.look.particles.push_back({"+2", Color::grey(0.2), {}, {}, 0.5, 2, 15, true});
    v.look.particles.push_back({"♥", {1, 0.42, 0.62}, {}, {}, 0.5, 2, 12});
    v.draw();
    const auto texts = v.canvas.of(Kind::text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0]->text + texts[1]->text + texts[2]->text + texts[3]->text, "♥♥+83 pts!+2");
}

TEST(CatView, NothingWithoutAPet) {
    CatView view;
    RecordingCanvas canvas;
    // Nothing was shown to this view, so it must return before its first save; the empty list of
    // calls checks that as well as the empty list of images and texts.
    view.draw(canvas, bounds);
    EXPECT_TRUE(canvas.ops.empty());
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(CatView, MouseEventsGoToTheirCallbacks) {
    CatView view;
    view.mouseDown({}); // no callbacks yet: nothing happens
    std::string seen;
    // The callbacks take no arguments, so the points given to the mouse methods don't reach them.
    view.onDown = [&] { seen += "d"; };
    view.onDrag = [&] { seen += "m"; };
    view.onUp = [&] { seen += "u"; };
    view.mouseDown({1, 2});
    view.mouseDragged({3, 4});
    view.mouseUp({5, 6});
    EXPECT_EQ(seen, "dmu");
}

} // namespace
} // namespace mewlark
