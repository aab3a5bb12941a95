/*
 * Draws the props layer onto a canvas that records each operation, then checks text, position,
 * size and opacity at chosen ages. A test sets up the layer, steps a frame where age matters,
 * draws and reads the operations back by kind. The canvas keeps adding to its list, so a test that
 * draws more than once clears it in between. Pointers returned by texts() or canvas.of() refer to
 * recorded operations, so what must outlast a clear is copied first.
 */
#include "props/PropsView.h"
#include "CaseName.h"
#include "PropsRig.h"
#include "care/Catalog.h"
#include "props/SeededRandom.h"

#include <gtest/gtest.h>
#include <numbers>

namespace mewlark {
namespace {

using namespace test;
using Kind = RecordingCanvas::Kind;

class PropsViewTest : public testing::Test {
  protected:
    PropsRig rig;
    RecordingCanvas canvas;

    void draw() { rig.draw(canvas); }
    std::vector<const RecordingCanvas::Op*> texts() const { return canvas.of(Kind::text); }
    // Where an emoji's anchor ended up: the translation it was drawn under.
    static Point anchor(const RecordingCanvas::Op& op) {
        return {op.transform.tx, op.transform.ty};
    }
};

// Each draw advances the state and returns it as a fraction of 2^64: 0x2CEAEE21BF46BC00 gives
// about 0.1755. Pinning both state and result catches a change in either step. Seed 0 starts from
// a nonzero state.
TEST(SeededRandom, GivesTheKnownSequenceForSeedZero) {
    SeededRandom random(0);
    EXPECT_EQ(random.state, 0x9E3779B97F4A7C15ULL);
    EXPECT_DOUBLE_EQ(random.next(0, 1), 0.17545975040345752);
    EXPECT_EQ(random.state, 0x2CEAEE21BF46BC00ULL);
    EXPECT_DOUBLE_EQ(random.next(0, 1), 0.6660226166951394);
    EXPECT_EQ(random.state, 0xAA80754D1A1A8D4FULL);
}

TEST_F(PropsViewTest, BowlShowsItsFoodOrAPlainBowlAndFadesIn) {
    const Food food = *Catalog::food("fish"); // drawn otherwise than a plain bowl
    rig.layer.setScale(1.0);
    rig.layer.add(PropKind::bowl(food.id, food.emoji), {100, 200});
    rig.layer.add(PropKind::bowl("no-such-food"), {300, 200});
    // Half of the 0.25-second fade, hence the opacity of 0.5 below.
    rig.frame(0.125);
    draw();
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0]->text, food.emoji);
    EXPECT_EQ(texts()[1]->text, "🥣");
    EXPECT_EQ(texts()[1]->font.size, 40);
    EXPECT_EQ(anchor(*texts()[1]), (Point{300, 200}));
    EXPECT_DOUBLE_EQ(texts()[1]->opacity, 0.5);
}

TEST_F(PropsViewTest, DrawingUnitHasAFloorAtSeventyPercent) {
    rig.layer.setScale(0.6);
    rig.layer.add(PropKind::glass(), {100, 200});
    draw();
    // 40 * 0.7 = 28; without the floor, scale 0.6 would give 24.
    EXPECT_EQ(texts().at(0)->font.size, 28);
}

TEST_F(PropsViewTest, TippedGlassShowsAtFullOpacityAtOnce) {
    rig.layer.add(PropKind::glassTipped(false), {100, 200});
    // Drawn without stepping a frame, so the age is 0: other props would still be fading in, while
    // a tipped glass takes the place of one already in view.
    draw();
    EXPECT_EQ(texts().at(0)->opacity, 1);
    // A glass tipped to the left is drawn 0.3 units to that side: 100 - 8.4 = 91.6.
    EXPECT_EQ(anchor(*texts()[0]), (Point{100 - 0.3 * 28, 200}));
}

struct RollCase {
    const char* name;
    double age;
    bool right;
    double offset;
};

class PenRoll : public PropsViewTest, public testing::WithParamInterface<RollCase> {};

TEST_P(PenRoll, RollsFortyFivePointsInSixTenthsOfASecond) {
    rig.layer.add(PropKind::penDropped(GetParam().right), {500, 200});
    rig.frame(GetParam().age);
    draw();
    EXPECT_NEAR(anchor(*texts().at(0)).x, 500 + GetParam().offset, 1e-9);
    EXPECT_EQ(anchor(*texts()[0]).y, 198);
}

INSTANTIATE_TEST_SUITE_P(
    Props, PenRoll,
    testing::Values(RollCase{.name = "atStart", .age = 0, .right = true, .offset = 0},
                    RollCase{.name = "halfwayRight", .age = 0.3, .right = true, .offset = 33.75},
                    RollCase{.name = "halfwayLeft", .age = 0.3, .right = false, .offset = -33.75},
                    RollCase{.name = "doneRight", .age = 0.6, .right = true, .offset = 45},
                    RollCase{.name = "staysDone", .age = 2, .right = false, .offset = -45}),
    caseName);

TEST_F(PropsViewTest, BaubleDropsFromTheTreeThenRollsSeventyPoints) {
    const double u = 28;
    struct Step {
        double age, x, bottom;
    };
    for (const Step step : {Step{0, 500, 200 + 1.2 * u},
                            Step{0.35, 500 + 70 * (1 - (1 - 0.35 / 0.9) * (1 - 0.35 / 0.9)), 200},
                            Step{0.9, 570, 200}}) {
        canvas.ops.clear();
        // A new bauble for each step starts at age 0, so step.age is its exact age when drawn.
        const PropID bauble = rig.layer.add(PropKind::bauble(true), {500, 200});
        rig.frame(step.age);
        draw();
        rig.layer.remove(bauble);
        const auto balls = canvas.of(Kind::fillOval);
        ASSERT_FALSE(balls.empty());
        EXPECT_NEAR(balls[0]->rect.midX(), step.x, 1e-9) << step.age;
        EXPECT_NEAR(balls[0]->rect.minY(), step.bottom, 1e-9) << step.age;
    }
}

TEST_F(PropsViewTest, ShreddedPaperIsTheSameEveryFrameAndOnlyPlainPaperHasTheRoll) {
    rig.layer.add(PropKind::paperBits(false), {300, 200});
    rig.layer.add(PropKind::paperBits(true), {700, 200});
    draw();
    const auto firstPieces = canvas.of(Kind::fillRect);
    ASSERT_EQ(firstPieces.size(), 28u);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0]->text, "🧻");
    // The piles stand at 300 and 700, so an x below 500 ties the roll to the plain one.
    EXPECT_LT(anchor(*texts()[0]).x, 500);
    // Copied by value, because clearing the operations leaves the pointers in firstPieces
    // dangling.
    const Affine firstPlace = firstPieces[3]->transform;

    canvas.ops.clear();
    rig.frame(0.5);
    draw();
    // Shift and turn must match the first drawing; pieces placed anew on each draw would flicker.
    EXPECT_EQ(canvas.of(Kind::fillRect)[3]->transform.tx, firstPlace.tx);
    EXPECT_EQ(canvas.of(Kind::fillRect)[3]->transform.a, firstPlace.a);
}

TEST_F(PropsViewTest, PropsAreDrawnInViewCoordinates) {
    rig.fakes.desktop.screenList = {{{{-100, -50}, {1600, 1000}}, {}}};
    rig.fakes.desktop.screensChanged();
    rig.layer.add(PropKind::sock(), {0, 0});
    draw();
    // The desktop origin lies 100 points right of and 50 above the window's corner.
    EXPECT_EQ(anchor(*texts().at(0)), (Point{100, 50}));
}

TEST_F(PropsViewTest, SparkleRisesGrowsAndFades) {
    rig.layer.add(PropKind::poop(), {100, 96});
    rig.layer.clicked({100, 100}); // cleans the poop, which leaves its sparkle there
    // Half of the sparkle's 0.8 seconds, so it has risen 12 points from the click and its opacity
    // is down to 0.5.
    rig.frame(0.4);
    draw();
    const auto& sparkle = *texts().at(0);
    EXPECT_EQ(sparkle.text, "✨");
    EXPECT_EQ(anchor(sparkle), (Point{100, 112}));
    EXPECT_DOUBLE_EQ(sparkle.font.size, 36);
    EXPECT_DOUBLE_EQ(sparkle.opacity, 0.5);
}

TEST_F(PropsViewTest, PlacingShowsTheEmojiUnderThePointerWithTheHint) {
    rig.layer.startPlacing("🐟");
    rig.fakes.desktop.pointerAt = {400, 300};
    rig.frame();
    draw();
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0]->text, "🐟");
    EXPECT_EQ(anchor(*texts()[0]), (Point{400, 300}));
    EXPECT_DOUBLE_EQ(texts()[0]->opacity, 0.85);
    EXPECT_EQ(texts()[1]->text, "Click to put the bowl down · Esc to cancel");
    const double w = texts()[1]->rect.size.width;
    const auto back = canvas.of(Kind::fillRoundedRect).at(0)->rect;
    // The background adds 12 points on either side of the text and is centred under the pointer.
    // It spans y from 248 to 274, which leaves 26 points up to the pointer at 300.
    EXPECT_EQ(back, (Rect{{400 - w / 2 - 12, 248}, {w + 24, 26}}));
    EXPECT_EQ(texts()[1]->rect.origin, (Point{back.minX() + 12, 253}));
    // Drawing stores the measured width of the hint, which is known only once a canvas has
    // measured the text.
    EXPECT_EQ(rig.layer.view().hintWidth(), w);
}

TEST_F(PropsViewTest, OnlyWhatLiesInTheRepaintedAreaIsDrawn) {
    rig.layer.add(PropKind::tree(), {100, 200});
    rig.layer.add(PropKind::present(), {900, 200});
    rig.layer.snowWith({Flake{{880, 230}, 20, 4, 0}, Flake{{300, 600}, 20, 4, 0}});
    // Spans x from 850 to 950 and y from 180 to 280: the present and the flake at (880, 230) are
    // inside, the tree and the other flake far outside.
    canvas.repaint = Rect{{850, 180}, {100, 100}};
    draw();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0]->text, "🎁");
    EXPECT_EQ(canvas.of(Kind::fillOval).size(), 2u); // one flake: its rim and its disc
}

TEST_F(PropsViewTest, NoFlakeShowsWhereSnowIsKeptOff) {
    rig.layer.snowWith({Flake{{880, 230}, 20, 4, 0}, Flake{{300, 600}, 20, 4, 0},
                        Flake{{401, 600}, 20, 4, 0}}); // only its left edge inside
    // keepSnowOff() takes desktop coordinates while flakes are in window coordinates, so the area
    // is shifted by the window's origin.
    const Vector toDesktop = rig.window().frame().origin - Point{};
    // In the window the area spans x from 200 to 400. The flake at 401 is 4 wide and starts at
    // 399, so touching the area is enough to hide it.
    rig.layer.keepSnowOff(Rect{Point{200, 500} + toDesktop, {200, 200}});
    draw();
    ASSERT_EQ(canvas.of(Kind::fillOval).size(), 2u); // one flake: its rim and its disc
    EXPECT_EQ(canvas.of(Kind::fillOval)[0]->rect.midX(), 880);
    canvas.ops.clear();
    rig.layer.keepSnowOff(std::nullopt);
    draw();
    EXPECT_EQ(canvas.of(Kind::fillOval).size(), 6u);
}

TEST_F(PropsViewTest, SnowIsDrawnOnlyWhileItFalls) {
    rig.layer.setSnow(true);
    draw();
    EXPECT_EQ(canvas.of(Kind::fillOval).size(), 2 * 90u); // each flake a rim and a disc
    canvas.ops.clear();
    rig.layer.setSnow(false);
    draw();
    // The flakes are kept while the snow is off, so drawing must go by the switch and not by
    // whether there are any.
    EXPECT_TRUE(canvas.ops.empty());
}

} // namespace
} // namespace mewlark
