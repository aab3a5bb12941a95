/*
 * Tests the controller that makes the care panel's window at the first show and uses the same one
 * from then on. The fake window system counts how often the window is centred, presented and given
 * new content. While shown, the panel follows the care model it was last given; after close it
 * gets no updates until the next show.
 */
#include "care/panel/CarePanelController.h"
#include "FakeWindows.h"
#include "PanelFixture.h"

namespace mewlark {
namespace {

class CarePanelControllerTest : public test::PanelFixture {
  protected:
    // Declared before controller, which is built from it and so must be destroyed first.
    test::FakeWindowSystem windows;
    CarePanelController controller{windows, std::locale::classic()};

    // Works only after the first show, as at(0) throws while no window exists.
    test::FakeCarePanelWindow& panel() { return *windows.carePanels.at(0); }
    // Asked for again at each use, because an update can replace the content.
    const CarePanelContent& shown() { return *panel().content; }
};

TEST_F(CarePanelControllerTest, NothingExistsUntilFirstShown) {
    EXPECT_FALSE(controller.isVisible());
    // Closing before the first show must do nothing, not even make a window.
    controller.close();
    EXPECT_TRUE(windows.carePanels.empty());
}

TEST_F(CarePanelControllerTest, ShowCentresOnceAndBringsThePanelForward) {
    controller.show(*care, pet, actions);
    EXPECT_TRUE(controller.isVisible());
    EXPECT_EQ(shown().title, "Care for Tabby");
    EXPECT_EQ(panel().centred, 1);
    EXPECT_EQ(panel().presented, 1);

    controller.show(*care, pet, actions); // already open: stays where the user put it
    EXPECT_EQ(panel().centred, 1);
    EXPECT_EQ(panel().presented, 2);

    controller.close();
    EXPECT_FALSE(controller.isVisible());
    controller.show(*care, pet, actions);
    EXPECT_EQ(windows.carePanels.size(), 1u); // the same window again
    // Closing ends the stay at the user's place, so the next show centres again.
    EXPECT_EQ(panel().centred, 2);
}

TEST_F(CarePanelControllerTest, ShowingAgainGoesBackToFood) {
    controller.show(*care, pet, actions);
    shown().selectTab(CarePanelContent::goals);
    EXPECT_EQ(shown().tab, CarePanelContent::goals);
    controller.show(*care, pet, actions);
    EXPECT_EQ(shown().tab, CarePanelContent::food);
}

TEST_F(CarePanelControllerTest, OpenPanelFollowsChangesMadeElsewhere) {
    controller.show(*care, pet, actions);
    care->earnFromPlay(1); // a catch or a clean-up
    EXPECT_EQ(shown().balance.text, "31");
    care->setLastMessage("Tabby loved the fishy supper.");
    EXPECT_EQ(shown().message->text, "Tabby loved the fishy supper.");
}

TEST_F(CarePanelControllerTest, HiddenPanelIsBroughtUpToDateWhenShown) {
    controller.show(*care, pet, actions);
    controller.close();
    // Read after close, so an update made by closing itself would not count.
    const int updates = panel().contentUpdates;
    care->earnFromPlay(1);
    EXPECT_EQ(panel().contentUpdates, updates);
    controller.show(*care, pet, actions);
    EXPECT_EQ(shown().balance.text, "31");
}

TEST_F(CarePanelControllerTest, ShownForAnotherPetFollowsOnlyTheNewModel) {
    controller.show(*care, pet, actions);
    auto other = open("rex");
    controller.show(*other, pet, actions);
    const int updates = panel().contentUpdates;
    care->earnFromPlay(1);
    EXPECT_EQ(panel().contentUpdates, updates);
    // The controller outlives the first model here, so it must hold no use of it once another is
    // shown.
    care.reset(); // the shell drops the old model
    other->setLastMessage("hello");
    EXPECT_EQ(shown().message->text, "hello");
}

} // namespace
} // namespace mewlark
