#include "app/AppDelegate.h"

#include "PackFixture.h"
#include "TestPlatform.h"
#include "packs/PetLibrary.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

class AppDelegateTest : public testing::Test {
  protected:
    TestPlatform fakes;
    AppDelegate delegate{fakes.platform};

    void addPack(const std::string& folder, const std::string& name) {
        writePack(fakes.builtIn / folder, petJson(name), requiredPoses(), 200, 150);
    }
    FakeWindow& window() { return fakes.windows.first(WindowLevel::pet); }
};

TEST_F(AppDelegateTest, NoPetsTellsTheUserOpensTheFolderAndQuits) {
    EXPECT_EQ(delegate.applicationDidFinishLaunching(), AppDelegate::Launch::terminated);
    auto folder = PetLibrary::userPetsFolder(fakes.user.path());
    ASSERT_EQ(fakes.desktop.alerts.size(), 1u);
    EXPECT_EQ(fakes.desktop.alerts[0].first, "No pets found");
    EXPECT_EQ(fakes.desktop.alerts[0].second, "Add a pet folder to:\n" + folder.string());
    EXPECT_EQ(fakes.desktop.openedFolders, std::vector{folder});
    EXPECT_TRUE(fakes.desktop.terminated);
    EXPECT_TRUE(fakes.windows.windows.empty());
}

TEST_F(AppDelegateTest, HatPreviewWithoutPetsEndsQuietly) {
    EXPECT_EQ(delegate.applicationDidFinishLaunching("/tmp/x.png"),
              AppDelegate::Launch::terminated);
    EXPECT_TRUE(fakes.desktop.alerts.empty());
}

TEST_F(AppDelegateTest, HatPreviewRendersTheSavedPetAndOpensNoWindow) {
    addPack("a", "Alfie");
    addPack("b", "Bella");
    fakes.preferences.setText("petID", "b");
    EXPECT_EQ(delegate.applicationDidFinishLaunching("/tmp/sheet.png"),
              AppDelegate::Launch::terminated);
    EXPECT_EQ(delegate.pack->name(), "Bella");
    EXPECT_EQ(fakes.pictures.file, "/tmp/sheet.png");
    EXPECT_TRUE(fakes.windows.windows.empty());
}

TEST_F(AppDelegateTest, UnknownSavedPetStartsWithTheFirstInNameOrderAndKeepsTheSetting) {
    addPack("z", "Alfie");
    addPack("a", "bella");
    fakes.preferences.setText("petID", "gone");
    ASSERT_EQ(delegate.applicationDidFinishLaunching(), AppDelegate::Launch::running);
    EXPECT_EQ(delegate.pack->name(), "Alfie");
    EXPECT_EQ(fakes.preferences.text("petID"), "gone");
}

TEST_F(AppDelegateTest, PetWindowIsSizedFromTheLargestPoseAndSitsUnderTheFeet) {
    addPack("a", "Alfie");
    fakes.desktop.pointerAt = {500, 300};
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(window().level, WindowLevel::pet);
    EXPECT_TRUE(window().visible);
    EXPECT_TRUE(window().ignoresMouse);
    EXPECT_EQ(window().frameRect.size, (Size{304, 294}));

    delegate.cat->pos = {100.5, 200.5};
    delegate.followCat();
    EXPECT_EQ(window().frameRect.origin, (Point{-52, 161})); // 100.5 - 152 = -51.5 rounds away
    delegate.cat->pos = {-100.5, 40.5};
    delegate.followCat();
    EXPECT_EQ(window().frameRect.origin, (Point{-253, 1}));
}

TEST_F(AppDelegateTest, HitRectangleIsEightyByNinetyPercentOfThePoseAboveTheFeet) {
    addPack("a", "Alfie");
    delegate.applicationDidFinishLaunching();
    delegate.cat->pos = {500, 300};
    // Default size 0.6 on a 200 x 150 image.
    EXPECT_EQ(delegate.catRect(), (Rect{{500 - 48, 300}, {96, 81}}));
}

TEST_F(AppDelegateTest, MenuOffersQuit) {
    addPack("a", "Alfie");
    delegate.applicationDidFinishLaunching();
    const MenuItem* quit = fakes.statusItem.find("Quit Mewlark");
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->key, "q");
    quit->action();
    EXPECT_TRUE(fakes.desktop.terminated);
}

class AppDelegateTick : public AppDelegateTest {
  protected:
    void SetUp() override {
        addPack("a", "Alfie");
        delegate.applicationDidFinishLaunching();
    }
};

TEST_F(AppDelegateTick, LongStallsAdvanceAtMostFiftyMilliseconds) {
    fakes.clock.advance(30);
    delegate.tick();
    EXPECT_DOUBLE_EQ(delegate.careClock, 0.05);
    EXPECT_DOUBLE_EQ(delegate.saveClock, 0.05);
}

TEST_F(AppDelegateTick, CareClockRestartsAtZeroNotAtTheRemainder) {
    delegate.careClock = 1.28;
    fakes.clock.advance(0.02);
    delegate.tick();
    EXPECT_DOUBLE_EQ(delegate.careClock, 0);
}

TEST_F(AppDelegateTick, NothingAdvancesWhileHiddenAndShowingAgainGivesNoLongFrame) {
    delegate.hidden = true;
    fakes.clock.advance(5);
    delegate.tick();
    EXPECT_EQ(delegate.careClock, 0);
    EXPECT_EQ(window().redraws, 0);
    delegate.hidden = false;
    fakes.clock.advance(0.01);
    delegate.tick();
    EXPECT_NEAR(delegate.careClock, 0.01, 1e-9);
}

TEST_F(AppDelegateTick, WindowTakesTheMouseOnlyOverThePetAndKeepsItDuringAPress) {
    // The switch is decided from where the pet stands before it moves in this frame.
    auto tickWithPointerAt = [&](Point p) {
        delegate.cat->pos = {500, 300};
        delegate.cat->lift = 0; // the live pet hops and bobs; the rectangle rises with it
        fakes.desktop.pointerAt = p;
        fakes.clock.advance(1.0 / 60);
        delegate.tick();
        return window().ignoresMouse;
    };
    // Hit rectangle at size 0.6: x from 452 to 548, y from 300 to 381.
    EXPECT_FALSE(tickWithPointerAt({452, 300})) << "left and bottom edges are inside";
    EXPECT_TRUE(tickWithPointerAt({548, 340})) << "the right edge is outside";
    EXPECT_TRUE(tickWithPointerAt({500, 381})) << "the top edge is outside";
    EXPECT_FALSE(tickWithPointerAt({500, 340}));
    delegate.mouseDownOnCat = true;
    EXPECT_FALSE(tickWithPointerAt({900, 900})) << "kept while a press goes on";
    delegate.mouseDownOnCat = false;
    EXPECT_TRUE(tickWithPointerAt({900, 900}));
}

} // namespace
} // namespace mewlark
