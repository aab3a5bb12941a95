/*
 * Checks the conversion between Qt's desktop coordinates, where y grows downwards, and the core's,
 * where y grows upwards from the bottom-left corner of the primary screen. A point's core x is its
 * Qt x less the primary's left edge, and its core y is the primary's bottom edge less its Qt y.
 * Everything thus hangs on the primary screen's rectangle, so the later tests also check how far
 * core positions shift when that rectangle changes.
 */
#include "ScreenSpace.h"
#include "CaseName.h"

#include "GeometryPrinting.h"

#include <gtest/gtest.h>

namespace mewlark::qt {
namespace {

struct SpaceCase {
    const char* name;
    // In Qt's coordinates, with the top-left corner as its position.
    QRect primary;
};

class ScreenSpaceLayouts : public testing::TestWithParam<SpaceCase> {};

TEST_P(ScreenSpaceLayouts, RoundTripsPointsAndFrames) {
    ScreenSpace space(GetParam().primary);
    const QRect p = GetParam().primary;
    // The primary screen's bottom-left corner is the core's origin.
    EXPECT_EQ(space.toCore(QPointF(p.x(), p.y() + p.height())), (Point{0, 0}));
    // With the primary at (1920, 0) and 1280 x 800, the Qt point (1930, 780) is 10 right of the
    // corner and 20 above it.
    EXPECT_EQ(space.toCore(QPointF(p.x() + 10, p.y() + p.height() - 20)), (Point{10, 20}));
    EXPECT_EQ(space.toQt(Point{10, 20}), QPointF(p.x() + 10, p.y() + p.height() - 20));

    // A window whose bottom-left corner is 30 right of and 40 above the origin.
    const Rect frame{{30, 40}, {304, 294}};
    const QRect qt = space.toQt(frame);
    // Qt places a rectangle by its top edge and the core by its bottom edge, so the height comes
    // off too. For a 1280 x 800 primary at (0, 0) the top is 800 - 40 - 294 = 466.
    EXPECT_EQ(qt, QRect(p.x() + 30, p.y() + p.height() - 40 - 294, 304, 294));
    EXPECT_EQ(space.toCore(QRectF(qt)), frame);
    EXPECT_EQ(space.toCore(QRectF(p)), (Rect{{0, 0}, {double(p.width()), double(p.height())}}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenSpaceLayouts,
                         testing::Values(SpaceCase{.name = "PrimaryAlone",
                                                   .primary = QRect(0, 0, 1280, 800)},
                                         SpaceCase{.name = "SecondScreenLeftOfPrimary",
                                                   .primary = QRect(1920, 0, 1280, 800)},
                                         SpaceCase{.name = "SecondScreenAbovePrimary",
                                                   .primary = QRect(0, 1080, 1440, 900)}),
                         test::caseName);

TEST(ScreenSpace, ScreenLeftOfThePrimaryHasNegativeX) {
    ScreenSpace space(QRect(1920, 200, 1280, 800)); // primary right of a taller 1920 x 1080 one
    // The primary's bottom edge is at 200 + 800 = 1000 and the left screen's at 1080, so that
    // screen starts 1000 - 1080 = -80 in core y.
    EXPECT_EQ(space.toCore(QRectF(0, 0, 1920, 1080)), (Rect{{-1920, -80}, {1920, 1080}}));
}

TEST(ScreenSpace, ScreenAboveThePrimaryIsHigherInCoreSpace) {
    ScreenSpace space(QRect(0, 1080, 1440, 900));
    // The primary's bottom edge is at 1080 + 900 = 1980 and the upper screen's at 1080, so that
    // screen starts at 900, right on top of the primary.
    EXPECT_EQ(space.toCore(QRectF(0, 0, 1920, 1080)), (Rect{{0, 900}, {1920, 1080}}));
}

struct PrimaryChangeCase {
    const char* name;
    QRect before;
    QRect after;
    // The new core position less the old one, for a spot that has not moved in Qt's coordinates.
    Vector moved;
};

class ScreenSpacePrimaryChanges : public testing::TestWithParam<PrimaryChangeCase> {};

// A point that stays put on the desktop moves in core space by exactly this much.
TEST_P(ScreenSpacePrimaryChanges, MovesEveryPointAlike) {
    const auto& c = GetParam();
    const ScreenSpace before(c.before), after(c.after);
    // Asked of the newer space, with the older one passed in; the other way round the signs would
    // flip.
    EXPECT_EQ(after.movedSince(before), c.moved);
    // Spots outside the screens are included, as the shift must not depend on where a point lies.
    for (const QPointF& spot : {QPointF(0, 0), QPointF(1500, 300), QPointF(-200, 1000)})
        EXPECT_EQ(after.toCore(spot), before.toCore(spot) + c.moved);
}

// In "TallerScreenBecomesPrimary" the origin goes from Qt (1920, 1000) to (0, 1080), so points
// move by 1920 - 0 and 1080 - 1000, which is (1920, 80). In "PrimaryGrowsTaller" only the bottom
// edge moves, by 1024 - 800 = 224.
INSTANTIATE_TEST_SUITE_P(Layouts, ScreenSpacePrimaryChanges,
                         testing::Values(PrimaryChangeCase{.name = "Unchanged",
                                                           .before = QRect(0, 0, 1280, 800),
                                                           .after = QRect(0, 0, 1280, 800),
                                                           .moved = {0, 0}},
                                         PrimaryChangeCase{.name = "RightScreenBecomesPrimary",
                                                           .before = QRect(0, 0, 1280, 800),
                                                           .after = QRect(1280, 0, 1280, 800),
                                                           .moved = {-1280, 0}},
                                         PrimaryChangeCase{.name = "TallerScreenBecomesPrimary",
                                                           .before = QRect(1920, 200, 1280, 800),
                                                           .after = QRect(0, 0, 1920, 1080),
                                                           .moved = {1920, 80}},
                                         PrimaryChangeCase{.name = "PrimaryGrowsTaller",
                                                           .before = QRect(0, 0, 1280, 800),
                                                           .after = QRect(0, 0, 1280, 1024),
                                                           .moved = {0, 224}}),
                         test::caseName);

} // namespace
} // namespace mewlark::qt
