/*
 * Tests when a view reports that its picture has changed, and which regions it then wants
 * repainted. A DrawnPet draws once to give the view something to compare with; a test then alters
 * the pet, asks pictureChanged and, where regions matter, reads changedRegions after it. The view
 * is shown the look a single time and must notice later edits to it. A region has to take in both
 * the old and the new place, and the body's region is expected before that of the texts.
 */
#include "CaseName.h"
#include "CatRig.h"
#include "RecordingCanvas.h"
#include "pet/CatView.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace mewlark {
namespace {

using test::CatRig;
using test::CatRigAccess;
using test::RecordingCanvas;

constexpr Size bounds{304, 294};

// The pet's look between two frames, changed as no frame changes it on cue.
CatLook& drawn(Cat& cat) {
    // This is the cat's own look and not a copy, so a write through it is what the view compares
    // at its next check.
    return CatRigAccess::look(cat);
}

// A pet drawn once at rest, facing right, with one particle in mid-life.
struct DrawnPet {
    // Declared before the view, so the cat, settings and look that the view is shown are built
    // first and destroyed last.
    CatRig rig;
    CatView view;

    DrawnPet() {
        Cat& cat = *rig.cat;
        view.show(cat.pack(), rig.settings, cat.look());
        view.feet = {152, 40};
        // The values are text, colour, offset, velocity, age, life and size. At age 1.0 of 2.2 the
        // letter has started and is not yet spent, so the first draw includes it.
        drawn(cat).particles.push_back({"z", Color::grey(0.2), {10, 60}, {0, 30}, 1.0, 2.2, 15});
        RecordingCanvas canvas;
        // Later checks compare with this draw, so the feet and the letter have to be set before
        // it.
        view.draw(canvas, bounds);
    }
    Cat& cat() { return *rig.cat; }
};

struct ChangeCase {
    const char* name;
    std::function<void(Cat&)> change;
    bool looksDifferent;
};

class PetPictureChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(PetPictureChange, OnlyWholePixelChangesCount) {
    DrawnPet pet;
    // Without this check, a true result below could come from the set-up and not from the change.
    ASSERT_FALSE(pet.view.pictureChanged()) << "nothing changed yet";
    GetParam().change(pet.cat());
    EXPECT_EQ(pet.view.pictureChanged(), GetParam().looksDifferent);
}

// The small rows stay under half a pixel on a sprite 48 high: a squash of 1.002 adds about 0.1,
// and a tilt of 0.1 degrees shifts the top by about 0.08. A squash of 0.9 takes off 4.8, and a
// tilt of 3 degrees shifts the top by about 2.5.
INSTANTIATE_TEST_SUITE_P(
    CatPicture, PetPictureChange,
    testing::Values(
        ChangeCase{.name = "walkingOnTheSpot",
                   .change =
                       [](Cat& c) {
                           // The picture is drawn around the view's feet, which stay put, so the
                           // pet's own position does not count.
                           c.setDown({c.pos().x + 7.3, c.pos().y});
                       },
                   .looksDifferent = false},
        ChangeCase{.name = "liftUnderHalfAPixel",
                   .change = [](Cat& c) { drawn(c).lift = 0.3; },
                   .looksDifferent = false},
        ChangeCase{.name = "liftOfAPixel",
                   .change = [](Cat& c) { drawn(c).lift = 1; },
                   .looksDifferent = true},
        ChangeCase{.name = "pawJab",
                   .change = [](Cat& c) { drawn(c).pawJab = 4; },
                   .looksDifferent = true},
        ChangeCase{.name = "breathUnderHalfAPixel",
                   .change = [](Cat& c) { drawn(c).squash = 1.002; },
                   .looksDifferent = false},
        ChangeCase{.name = "squashed",
                   .change = [](Cat& c) { drawn(c).squash = 0.9; },
                   .looksDifferent = true},
        ChangeCase{.name = "tiltUnderHalfAPixel",
                   .change = [](Cat& c) { drawn(c).tilt = 0.1; },
                   .looksDifferent = false},
        ChangeCase{
            .name = "tilted", .change = [](Cat& c) { drawn(c).tilt = 3; }, .looksDifferent = true},
        ChangeCase{.name = "turnedAround",
                   .change = [](Cat& c) { drawn(c).facing = -1; },
                   .looksDifferent = true},
        ChangeCase{.name = "otherPose",
                   .change = [](Cat& c) { drawn(c).pose = Pose::watch; },
                   .looksDifferent = true},
        ChangeCase{
            .name = "hatOn", .change = [](Cat& c) { c.wearHat(true); }, .looksDifferent = true},
        ChangeCase{.name = "particleDriftsAFraction",
                   .change = [](Cat& c) { drawn(c).particles[0].offset.y += 0.2; },
                   .looksDifferent = false},
        ChangeCase{.name = "particleRises",
                   .change = [](Cat& c) { drawn(c).particles[0].offset.y += 1; },
                   .looksDifferent = true},
        ChangeCase{.name = "particleFades",
                   .change = [](Cat& c) { drawn(c).particles[0].age = 2.0; },
                   .looksDifferent = true},
        ChangeCase{.name = "particleGone",
                   .change = [](Cat& c) { drawn(c).particles.clear(); },
                   .looksDifferent = true},
        ChangeCase{.name = "particleNotStartedYet",
                   .change =
                       [](Cat& c) {
                           // The age of -0.5 means the text is still waiting, so adding it to the
                           // list must not cause a repaint.
                           drawn(c).particles.push_back({"+1", {}, {}, {}, -0.5, 2, 12});
                       },
                   .looksDifferent = false},
        ChangeCase{.name = "bubble",
                   .change =
                       [](Cat& c) {
                           c.bubble("+1");
                           // Aged by hand, because no frame runs between the change and the check.
                           drawn(c).particles.back().age = 0.1;
                       },
                   .looksDifferent = true}),
    test::caseName);

// Shared edges count as covered, so a region may fit exactly or be larger.
bool covers(Rect outer, Rect inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() &&
           outer.maxX() >= inner.maxX() && outer.maxY() >= inner.maxY();
}

TEST(CatPicture, ChangedRegionsCoverTheOldAndTheNewBodyAndTexts) {
    DrawnPet pet;
    // Removing the letter leaves the text region with an old place to clear and no new one.
    drawn(pet.cat()).particles.clear();
    drawn(pet.cat()).lift = 30;
    ASSERT_TRUE(pet.view.pictureChanged());
    const auto& regions = pet.view.changedRegions();
    ASSERT_EQ(regions.size(), 2u);
    // The 100 x 80 sprite at size 0.6 is 60 x 48, centred at x 152, standing on y 40, then 70.
    EXPECT_TRUE(covers(regions[0], {{152 - 30, 40}, {60, 48 + 30}}));
    // The limit is about 13400 square points against the 60 x 78 = 4680 the body needs. That
    // leaves room for a margin but fails a repaint of the whole canvas.
    EXPECT_LT(regions[0].size.width * regions[0].size.height, 0.15 * bounds.width * bounds.height);
    // The letter that is gone, drawn from (10 + 152 - 4.5, 60 + 40) at size 15.
    EXPECT_TRUE(covers(regions[1], {{157.5, 100}, {9, 15}}));
}

TEST(CatPicture, OnlyTheTextsAreRepaintedWhenOnlyTheyChange) {
    DrawnPet pet;
    drawn(pet.cat()).particles[0].offset.y += 3;
    ASSERT_TRUE(pet.view.pictureChanged());
    ASSERT_EQ(pet.view.changedRegions().size(), 1u);
    // With the body unchanged, the text region comes first. The letter moves from 100-115 to
    // 103-118, so both places together are 18 high.
    EXPECT_TRUE(covers(pet.view.changedRegions()[0], {{157.5, 100}, {9, 18}}));
}

TEST(CatPicture, RegionHoldsATurnedBody) {
    DrawnPet pet;
    drawn(pet.cat()).particles.clear();
    drawn(pet.cat()).tilt = 18;
    ASSERT_TRUE(pet.view.pictureChanged());
    // Turned 18 degrees about the feet, the top corner on the far side swings out by
    // 48 sin 18 (about 15) points beyond the sprite's half width of 30.
    EXPECT_LE(pet.view.changedRegions().at(0).minX(), 152 - 30 - 14);
}

TEST(CatPicture, DrawingMakesThePictureCurrent) {
    DrawnPet pet;
    drawn(pet.cat()).lift = 5;
    ASSERT_TRUE(pet.view.pictureChanged());
    RecordingCanvas canvas;
    // The raised pose becomes the new picture to compare with, so the same lift no longer counts
    // as a change.
    pet.view.draw(canvas, bounds);
    EXPECT_FALSE(pet.view.pictureChanged());
}

} // namespace
} // namespace mewlark
