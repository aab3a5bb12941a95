/*
 * Checks how the launched application drives its props: the overlay window, the size and age
 * updated by frames, the sock the pet carries and the area that snow keeps off. The tests act
 * through the delegate, the preferences or the props and run a frame with tick() where the effect
 * needs one. The sock test calls carryProp() directly, so no frame moves the pet between its
 * steps.
 */
#include "CatRigAccess.h"
#include "LaunchedPet.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

class AppDelegateProps : public LaunchedPet {
  protected:
    AppDelegateProps() : LaunchedPet({.size = 1.0}) {}
};

TEST_F(AppDelegateProps, LaunchMakesThePropsWindowBelowThePetAndShowsItWithTheFirstProp) {
    EXPECT_EQ(fakes.windows.windows.at(0)->level, WindowLevel::overlay);
    EXPECT_FALSE(fakes.windows.first(WindowLevel::overlay).visible);
    EXPECT_EQ(props().scale(), 1.0);
    props().add(PropKind::glass(), {100, 100});
    tick();
    EXPECT_TRUE(fakes.windows.first(WindowLevel::overlay).visible);
}

TEST_F(AppDelegateProps, EachFrameCopiesTheSizeAndAdvancesTheProps) {
    const PropID id = props().add(PropKind::glass(), {100, 100});
    fakes.preferences.setNumber("size", 0.8);
    tick();
    EXPECT_EQ(props().scale(), 0.8);
    EXPECT_NEAR(props().prop(id)->age, 1.0 / 60, 1e-9);

    delegate.toggleHidden();
    tick();
    EXPECT_NEAR(props().prop(id)->age, 1.0 / 60, 1e-9);
}

TEST_F(AppDelegateProps, StolenSockRidesInFrontOfThePetWhileItHasSomewhereToGo) {
    delegate.mischief().stage(Activity::stealSock, {0, 0});
    const PropID sock = props().props().back().id;
    CatRigAccess::listener(delegate.pet()).onActivityEvent(Activity::stealSock);
    delegate.pet().setDown({500, 300});
    delegate.pet().face(-1);
    delegate.pet().go({100, 300}, false);
    delegate.mischief().carryProp();
    // Facing -1 puts the sock 70 to the left of the pet and 30 above it, at {430, 330}.
    EXPECT_EQ(props().prop(sock)->pos, (Point{500 - 70, 300 + 30}));

    // Without a goal carryProp() lets go of the sock. The later goal must not pick it up again, or
    // it would be at 200 - 70 = 130.
    delegate.pet().cancelGoal();
    delegate.mischief().carryProp();
    delegate.pet().go({100, 300}, false);
    delegate.pet().setDown({200, 300});
    delegate.mischief().carryProp();
    EXPECT_EQ(props().prop(sock)->pos, (Point{430, 330})) << "dropped for good";
}

TEST_F(AppDelegateProps, SnowKeepsOffTheCarePanelWhileItIsOpen) {
    props().setSnow(true);
    delegate.perform(MenuAction::openCare);
    tick();
    const Rect panel = fakes.windows.carePanels.at(0)->frame();
    const Point origin = fakes.windows.first(WindowLevel::overlay).frame().origin;
    // The area is in the overlay's own coordinates, so the overlay's origin is taken from the
    // panel's screen position.
    EXPECT_EQ(props().snowKeptOff(), (Rect{Point{} + (panel.origin - origin), panel.size}));
    delegate.panel().close();
    tick();
    EXPECT_EQ(props().snowKeptOff(), std::nullopt);
}

} // namespace
} // namespace mewlark
