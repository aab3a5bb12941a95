/*
 * Runs the entries of the status-item menu for a launched pet whose desktop, windows and devices
 * are fakes. A test picks an entry by its title, runs its action and reads the outcome from the
 * delegate, the fakes or the care files on disk. Titles carry state, such as the pet's name, its
 * paw points or why an entry is disabled, so finding a title already checks part of that state.
 * Changes made directly to the pet, its care or the props may need refresh() or open() before the
 * entries show them.
 */
#include "CatRigAccess.h"
#include "LaunchedPet.h"
#include "MenuTruth.h"
#include "TempFolder.h"
#include "care/CareFile.h"
#include "packs/PetLibrary.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

// Alfie is shown; Bella, a wider pet, is the other choice.
class AppDelegateMenu : public LaunchedPet {
  protected:
    // The constructor runs before SetUp(), so Bella's pack is on disk before anything SetUp()
    // does. Her poses are 300 wide, which the switching test relies on.
    AppDelegateMenu() : LaunchedPet({.folder = "alfie", .pointer = Point{500, 300}}) {
        writePack(fakes.builtIn / "bella", petJson("Bella"), requiredPoses(), 300, 150);
    }
    // Stands in for a click: a missing or disabled entry fails the test instead of running its
    // action. ASSERT leaves just this function, so the calling test still goes on afterwards.
    void choose(const std::string& title) {
        const MenuItem* item = fakes.statusItem.find(title);
        ASSERT_NE(item, nullptr) << title;
        ASSERT_TRUE(item->enabled) << title;
        item->action();
    }
    // Null when no entry has exactly this title. Look an entry up again after a choice or an
    // open(), since the menu may have been rebuilt.
    const MenuItem* entry(const std::string& title) { return fakes.statusItem.find(title); }
    FakeWindow& propsWindow() { return fakes.windows.first(WindowLevel::overlay); }
    // Reads the file, not delegate.care(), so points earned but not yet saved do not show here.
    std::optional<CareState> saved(const std::string& pet) const {
        return CareFile::load(*CareFile::path(fakes.user.path(), pet), careDate(fakes.clock.wall));
    }
};

TEST_F(AppDelegateMenu, HeaderSaysWhileThePetsCareCannotBeSaved) {
    const auto file = *CareFile::path(fakes.user.path(), "alfie");
    std::filesystem::remove(file);
    // A directory under the care file's own name makes the save fail whatever rights the test runs
    // with; removing it makes saving possible again.
    std::filesystem::create_directory(file);
    delegate.care().saveInBackground();
    delegate.care().finishSaving();
    for (int i = 0; i < 70; ++i)
        tick(); // the care step takes the background save's outcome in
    const std::string balance = "Alfie · " + std::to_string(delegate.care().state().points) +
                                " paw points"; // the pet may have earned some meanwhile
    EXPECT_EQ(fakes.statusItem.open()[0].title, balance + " · cannot be saved (is a directory)");
    EXPECT_EQ(fakes.desktop.logLines,
              (std::vector<std::string>{"Cannot save the care file " + file.string() +
                                        ": Is a directory (trying again at every save)"}));

    std::filesystem::remove(file);
    // A direct save clears the notice with no frame in between, and the recovery adds no second
    // log line.
    delegate.care().save();
    EXPECT_EQ(fakes.statusItem.open()[0].title, balance);
    EXPECT_EQ(fakes.desktop.logLines.size(), 1u);
}

// The care starts at 40 points and 5 from play make 45. Both changes go to the care directly, so
// open() has to bring the titles up to date.
TEST_F(AppDelegateMenu, OpeningShowsEveryEntryAsThingsStandNow) {
    EXPECT_EQ(fakes.statusItem.menu[0].title, "Alfie · 40 paw points");
    delegate.care().earnFromPlay(5);
    CareState tired = delegate.care().state();
    tired.energy = 10;
    delegate.care().setState(tired);
    const auto& menu = fakes.statusItem.open();
    EXPECT_EQ(menu[0].title, "Alfie · 45 paw points");
    EXPECT_EQ(menu[1].title, delegate.care().moodLine("Alfie", "they", "are"));
    EXPECT_FALSE(entry("Play laser chase")->enabled) << "too tired to play";
}

TEST_F(AppDelegateMenu, EntriesThatChangedUnseenAreRightWhenTheMenuOpens) {
    // The goal makes the pet busy. Choosing Sounds then turns the sound off and leaves the titles
    // showing the pet as busy.
    cat().go({900, 500}, false);
    choose("Sounds");
    const MenuItem* busy = entry("Get up to mischief (Alfie is busy)");
    ASSERT_TRUE(busy) << "on its way somewhere";
    ASSERT_FALSE(busy->enabled);
    // No refresh() follows this change, so open() has to drop the busy title and still show the
    // sound as off.
    cat().cancelGoal();
    cat().enter(CatState::idle, 0);
    fakes.statusItem.open();
    ASSERT_TRUE(entry("Get up to mischief"));
    EXPECT_TRUE(entry("Get up to mischief")->enabled);
    EXPECT_FALSE(entry("Sounds")->checked);
}

TEST_F(AppDelegateMenu, ChoosingTheCurrentPetChangesNothing) {
    // The 5 points are in memory alone: the care says 45 while the file says 40. Had choosing
    // Alfie gone through a full switch, the file would say 45 too.
    delegate.care().earnFromPlay(5);
    const auto petsBefore = entry("Pets")->submenu.size();
    choose("Alfie");
    EXPECT_EQ(delegate.roster().current()->id, "alfie");
    EXPECT_EQ(saved("alfie")->points, 40); // not saved again
    EXPECT_TRUE(menuIsCurrent(delegate, fakes.statusItem));
    EXPECT_EQ(entry("Pets")->submenu.size(), petsBefore);
    EXPECT_FALSE(fakes.preferences.text("petID"));
}

TEST_F(AppDelegateMenu, ChoosingAnotherPetSavesTheOldCareBeforeLoadingTheNew) {
    // Unsaved when the switch starts. If Bella's care were loaded first, Alfie's 45 would be lost
    // and his file would still say 40.
    delegate.care().earnFromPlay(5);
    fakes.desktop.pointerAt = {900, 600};
    choose("Bella");
    EXPECT_EQ(saved("alfie")->points, 45);
    EXPECT_EQ(delegate.roster().current()->id, "bella");
    EXPECT_EQ(cat().pack()->id, "bella");
    EXPECT_EQ(delegate.care().petID(), "bella");
    EXPECT_EQ(delegate.care().state().points, 40); // Bella's own first day
    EXPECT_EQ(fakes.preferences.text("petID"), "bella");
    // At the size factor 0.6, poses 300 wide need a window at least 180 wide.
    EXPECT_GE(window().frameRect.size.width, 300 * 0.6) << "holds Bella's wider poses";
    EXPECT_EQ(cat().pos(), cat().target({900, 600}));
    EXPECT_EQ(cat().state(), CatState::happy);
    EXPECT_DOUBLE_EQ(cat().stateLimit(), 1.2);
    EXPECT_EQ(fakes.statusItem.menu[0].title, "Bella · 40 paw points");
    EXPECT_TRUE(entry("Bella")->checked);
    EXPECT_FALSE(entry("Alfie")->checked);
}

TEST_F(AppDelegateMenu, HidingStopsEverythingAndShowingBringsThePetToThePointer) {
    // The prop and the frame after it make the overlay window visible; otherwise the check that
    // hiding takes it away would prove nothing.
    delegate.props().add(PropKind::glass(), {100, 100});
    tick();
    ASSERT_TRUE(propsWindow().visible);
    choose("Hide Alfie");
    EXPECT_TRUE(delegate.petWindow().hidden());
    EXPECT_FALSE(window().visible);
    EXPECT_FALSE(propsWindow().visible);
    // Taken after hiding, these must stay exactly equal through 120 frames: the pet does not head
    // for the new pointer, its clock stands still and its care does not run on.
    const Point before = cat().pos();
    const double clock = cat().clock();
    const CareDate caredFor = delegate.care().state().lastUpdate;
    fakes.desktop.pointerAt = {1200, 800};
    for (int frame = 0; frame < 120; ++frame)
        tick();
    EXPECT_EQ(cat().pos(), before);
    EXPECT_EQ(cat().clock(), clock);
    EXPECT_EQ(delegate.care().state().lastUpdate, caredFor);

    choose("Show Alfie");
    EXPECT_FALSE(delegate.petWindow().hidden());
    EXPECT_TRUE(window().visible);
    EXPECT_TRUE(propsWindow().visible);
    EXPECT_EQ(cat().pos(), cat().target({1200, 800}));
    tick();
    EXPECT_GT(cat().clock(), clock);
    EXPECT_LT(cat().clock() - clock, 0.02); // no long frame for the time spent hidden
    EXPECT_NE(entry("Hide Alfie"), nullptr);
}

// Chosen while the pet is hidden, they show it at the pointer and act, as a user asking for the
// pet expects.
class AppDelegateHiddenPet : public AppDelegateMenu,
                             public testing::WithParamInterface<const char*> {};

TEST_P(AppDelegateHiddenPet, CommandsForThePetShowItFirst) {
    choose("Hide Alfie");
    ASSERT_TRUE(delegate.petWindow().hidden());
    fakes.desktop.pointerAt = {1200, 800};
    choose(GetParam());
    EXPECT_FALSE(delegate.petWindow().hidden());
    EXPECT_TRUE(window().visible);
    EXPECT_EQ(cat().pos(), cat().target({1200, 800}));
}

// GoogleTest allows neither spaces in a test's name nor the same name twice, so the titles cannot
// serve as names, and a third title would need a name of its own here.
INSTANTIATE_TEST_SUITE_P(AppDelegateMenu, AppDelegateHiddenPet,
                         testing::Values("Bring Alfie to the cursor", "Get up to mischief"),
                         [](const auto& info) { return info.index == 0 ? "bring" : "mischief"; });

TEST_F(AppDelegateMenu, NapTimeAndWakingUp) {
    choose("Nap time (stop chasing)");
    EXPECT_TRUE(cat().paused());
    choose("Wake Alfie up");
    EXPECT_FALSE(cat().paused());
    EXPECT_EQ(cat().state(), CatState::waking);
    // Waking from a nap has the limit 0.55, longer than the 0.4 when a demand for mischief wakes
    // the pet.
    EXPECT_DOUBLE_EQ(cat().stateLimit(), 0.55);
    EXPECT_NE(entry("Nap time (stop chasing)"), nullptr);
}

TEST_F(AppDelegateMenu, LetChaseAgainAfterADropUntilChosen) {
    EXPECT_EQ(entry("Let Alfie chase again"), nullptr);
    cat().park();
    delegate.menu().refresh();
    // Read right before the choice, with no frame in between to change it, so the difference is
    // exactly the 2.8 that the choice takes off.
    const double squashVel = CatRigAccess::squashSpeed(cat());
    choose("Let Alfie chase again");
    EXPECT_FALSE(cat().parked());
    EXPECT_DOUBLE_EQ(CatRigAccess::squashSpeed(cat()), squashVel - 2.8);
    EXPECT_EQ(entry("Let Alfie chase again"), nullptr);
}

TEST_F(AppDelegateMenu, SummonBringsAHappyPetToThePointer) {
    fakes.desktop.pointerAt = {222, 333};
    choose("Bring Alfie to the cursor");
    EXPECT_EQ(cat().pos(), cat().target({222, 333}));
    EXPECT_EQ(cat().state(), CatState::happy);
    EXPECT_TRUE(menuIsCurrent(delegate, fakes.statusItem));
}

TEST_F(AppDelegateMenu, NoMischiefOnDemandWhileABowlIsDown) {
    EXPECT_TRUE(entry("Get up to mischief")->enabled);
    delegate.props().add(PropKind::bowl("kibble"), {300, 300});
    delegate.menu().refresh();
    const MenuItem* waiting = entry("Get up to mischief (Alfie has a meal waiting)");
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->enabled);
}

TEST_F(AppDelegateMenu, MischiefNowWakesASleepingPet) {
    // Paused and sleeping are set separately, and the choice has to undo both. Right afterwards
    // the pet is still waking, not yet in mischief.
    cat().pause();
    cat().enter(CatState::sleeping, 0);
    choose("Get up to mischief");
    EXPECT_FALSE(cat().paused());
    EXPECT_EQ(cat().state(), CatState::waking);
    EXPECT_DOUBLE_EQ(cat().stateLimit(), 0.4);
}

TEST_F(AppDelegateMenu, SoundsFollowsTheSoundDevicesComingAndGoing) {
    // No refresh() follows, so the menu has to react to the report itself. The checkmark at the
    // end shows that losing the devices left the sound setting on.
    fakes.sound.devicesChange(false);
    EXPECT_EQ(entry("Sounds"), nullptr);
    ASSERT_NE(entry("Sounds (no sound device)"), nullptr);
    EXPECT_FALSE(entry("Sounds (no sound device)")->enabled);
    fakes.sound.devicesChange(true);
    ASSERT_NE(entry("Sounds"), nullptr);
    EXPECT_TRUE(entry("Sounds")->enabled);
    EXPECT_TRUE(entry("Sounds")->checked);
}

TEST_F(AppDelegateMenu, SizeSpeedAndSoundsAreStoredAndChecked) {
    choose("Chonk");
    EXPECT_EQ(fakes.preferences.number("size"), 0.85);
    EXPECT_GE(window().frameRect.size.width, 200 * 0.85) << "holds the larger pet";
    EXPECT_TRUE(entry("Chonk")->checked);
    choose("Zoomies");
    EXPECT_EQ(fakes.preferences.number("speed"), 1.6);
    EXPECT_TRUE(entry("Zoomies")->checked);
    EXPECT_TRUE(entry("Sounds")->checked);
    choose("Sounds");
    EXPECT_EQ(fakes.preferences.boolean("sound"), false);
    EXPECT_FALSE(entry("Sounds")->checked);
}

TEST_F(AppDelegateMenu, OpenAtLoginFollowsTheRealStatus) {
    choose("Open at login");
    EXPECT_TRUE(fakes.loginItem.on);
    EXPECT_TRUE(entry("Open at login")->checked);
    choose("Open at login");
    EXPECT_FALSE(entry("Open at login")->checked);
    EXPECT_TRUE(fakes.desktop.alerts.empty());
}

TEST_F(AppDelegateMenu, LoginFailureIsExplainedAndTheCheckmarkStaysTrue) {
    // Makes the fake refuse the change. The alert names the folder to check and gives the reason
    // after a blank line, and the checkmark shows the login item's real state, still off.
    fakes.loginItem.failure = "Permission denied";
    choose("Open at login");
    ASSERT_EQ(fakes.desktop.alerts.size(), 1u);
    EXPECT_EQ(fakes.desktop.alerts[0].first, "Couldn't change the login setting");
    EXPECT_EQ(fakes.desktop.alerts[0].second,
              "Check that you can write to /home/u/.config/autostart and try again.\n\n"
              "Permission denied");
    EXPECT_FALSE(entry("Open at login")->checked);
}

TEST_F(AppDelegateMenu, FollowingEverywhereIsNotOfferedWithoutADesktopSide) {
    EXPECT_EQ(entry("Follow the pointer everywhere…"), nullptr);
}

// A Wayland session on KDE Plasma, whose desktop side the menu offers.
class AppDelegateMenuOnPlasma : public AppDelegateMenu {
  protected:
    void SetUp() override {
        // Set ahead of the base SetUp(), so the side is already there when the base gets the pet
        // ready.
        fakes.pointerHelper.side = KWinScript::side("/usr/share/mewlark/desktop-side", "/d");
        AppDelegateMenu::SetUp();
    }
};

TEST_F(AppDelegateMenuOnPlasma, FollowingEverywhereInstallsOnceAgreedAndShowsItsState) {
    choose("Follow the pointer everywhere…");
    // Turning it on asks first, and the fake desktop agrees unless confirms is set to false.
    // Choosing the same entry again turns the helper off.
    ASSERT_EQ(fakes.desktop.questions.size(), 1u);
    EXPECT_TRUE(fakes.pointerHelper.on);
    EXPECT_TRUE(entry("Follow the pointer everywhere…")->checked);
    choose("Follow the pointer everywhere…");
    EXPECT_FALSE(fakes.pointerHelper.on);
    EXPECT_FALSE(entry("Follow the pointer everywhere…")->checked);
}

TEST_F(AppDelegateMenu, PetsFolderAndReloading) {
    const auto folder = PetLibrary::userPetsFolder(fakes.user.path());
    choose("Open pets folder…");
    EXPECT_EQ(fakes.desktop.openedFolders, std::vector{folder});
    EXPECT_TRUE(fakes.desktop.alerts.empty());
    fakes.desktop.fileManager = false;
    choose("Open pets folder…");
    ASSERT_EQ(fakes.desktop.alerts.size(), 1u);
    EXPECT_EQ(fakes.desktop.alerts[0].first, "Couldn't open the pets folder");
    EXPECT_EQ(fakes.desktop.alerts[0].second,
              "No file manager could show it. Your pets folder is:\n" + folder.string());
    EXPECT_EQ(fakes.desktop.alertTones[0], Desktop::Tone::warning);

    // The current pet's pack goes while a new one arrives in the user's folder. Reloading rebuilds
    // the choices, so Alfie's entry disappears, yet Alfie stays the current pet with the same
    // points.
    std::filesystem::remove_all(fakes.builtIn / "alfie");
    writePack(PetLibrary::userPetsFolder(fakes.user.path()) / "coco", petJson("Coco"),
              requiredPoses());
    choose("Reload pets");
    EXPECT_EQ(entry("Alfie"), nullptr);
    EXPECT_NE(entry("Coco"), nullptr);
    EXPECT_EQ(delegate.roster().current()->id, "alfie"); // the current pet stays
    EXPECT_EQ(fakes.statusItem.menu[0].title, "Alfie · 40 paw points");
}

TEST_F(AppDelegateMenu, AddingAPetFromAFileAsksBeforeReplacingAndSaysWhyNot) {
    TempFolder downloads;
    fakes.desktop.chosenFile = std::nullopt; // cancelled
    choose("Add a pet from a file…");
    EXPECT_EQ(fakes.desktop.fileChoosers, 1);
    EXPECT_TRUE(fakes.desktop.alerts.empty());

    writePack(downloads / "coco", petJson("Coco"), requiredPoses());
    fakes.desktop.chosenFile = downloads / "coco";
    choose("Add a pet from a file…");
    EXPECT_NE(entry("Coco"), nullptr);
    EXPECT_TRUE(fakes.desktop.questions.empty());
    ASSERT_EQ(fakes.desktop.alerts.size(), 1u);
    EXPECT_EQ(fakes.desktop.alerts[0].first, "Added Coco to your pets");
    EXPECT_EQ(fakes.desktop.alerts[0].second, "Coco is in the Pets menu now.");
    EXPECT_EQ(fakes.desktop.alertTones[0], Desktop::Tone::information);
    // Alerts and their tones are parallel lists; both are cleared so that index 0 means the next
    // alert in each.
    fakes.desktop.alerts.clear();
    fakes.desktop.alertTones.clear();

    // The folder is called coco again though the pet's title differs. The packs clash by folder
    // name, and the question names the pet that would be lost.
    writePack(downloads / "next" / "coco", petJson("Coco Two"), requiredPoses());
    fakes.desktop.chosenFile = downloads / "next" / "coco";
    fakes.desktop.confirms = false;
    choose("Add a pet from a file…");
    ASSERT_EQ(fakes.desktop.questions.size(), 1u);
    EXPECT_EQ(fakes.desktop.questions[0].first, "Replace Coco?");
    EXPECT_EQ(entry("Coco Two"), nullptr);
    EXPECT_TRUE(fakes.desktop.alerts.empty()) << "nothing was added";
    fakes.desktop.confirms = true;
    choose("Add a pet from a file…");
    EXPECT_EQ(entry("Coco"), nullptr);
    EXPECT_NE(entry("Coco Two"), nullptr);
    ASSERT_EQ(fakes.desktop.alerts.size(), 1u);
    EXPECT_EQ(fakes.desktop.alerts[0].first, "Added Coco Two to your pets");
    fakes.desktop.alerts.clear();
    fakes.desktop.alertTones.clear();

    // With the idle pose alone, seven required poses are missing, and the message has to list all
    // seven, not stop at the first.
    writePack(downloads / "broken", petJson("Broken"), {Pose::idle});
    fakes.desktop.chosenFile = downloads / "broken";
    choose("Add a pet from a file…");
    ASSERT_EQ(fakes.desktop.alerts.size(), 1u);
    EXPECT_EQ(fakes.desktop.alertTones[0], Desktop::Tone::warning);
    EXPECT_EQ(fakes.desktop.alerts[0].first, "Couldn't add a pet from broken");
    EXPECT_EQ(fakes.desktop.alerts[0].second,
              "Mewlark would skip this pack.\nPet pack " + (downloads / "broken").string() +
                  " is missing poses: walk, run, pounce, boop, watch, sleep, catch");
    EXPECT_EQ(entry("Broken"), nullptr);
}

TEST_F(AppDelegateMenu, ChristmasEntryAppearsWithTheSeasonalExtra) {
    EXPECT_EQ(entry("Christmas decorations"), nullptr);
    EXPECT_FALSE(delegate.care().has("seasonal"));
    CareState state = delegate.care().state();
    state.unlocked = {"seasonal"};
    delegate.care().setState(state);
    EXPECT_TRUE(delegate.care().has("seasonal"));
    EXPECT_FALSE(delegate.care().has("no-such-extra"));
    delegate.menu().refresh();
    EXPECT_NE(entry("Christmas decorations"), nullptr);
}

TEST_F(AppDelegateMenu, ZeroStockFoodIsListedButNotOffered) {
    // A food stays listed whatever its stock. The first has 3, shown as ×3 in its title, and can
    // be given; the second has none and is disabled.
    const auto& feed = entry("Feed")->submenu;
    ASSERT_EQ(feed.size(), 5u);
    EXPECT_EQ(feed[0].emoji, "\U0001F963");
    EXPECT_EQ(feed[0].title, "Crunchy kibble  ×3");
    EXPECT_TRUE(feed[0].enabled);
    EXPECT_FALSE(feed[1].enabled);
}

TEST_F(AppDelegateMenu, CareForOpensThePanelThatFollowsThePet) {
    choose("Care for Alfie…");
    ASSERT_EQ(fakes.windows.carePanels.size(), 1u);
    const FakeCarePanelWindow& panel = *fakes.windows.carePanels[0];
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(panel.content->title, "Care for Alfie");
    // The catch reaches the care through the pet's listener, and the open panel follows with no
    // frame in between: 40 + 2 = 42.
    CatRigAccess::listener(delegate.pet()).onCatch(); // two paw points outside a game
    EXPECT_EQ(panel.content->balance.text, "42");
}

TEST_F(AppDelegateMenu, ChoosingAnotherPetShowsAnOpenPanelForIt) {
    choose("Care for Alfie…");
    // Taken once, before the switch, so the checks below show that the same window goes on with
    // Bella's content.
    const FakeCarePanelWindow& panel = *fakes.windows.carePanels[0];
    choose("Bella");
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(panel.content->title, "Care for Bella");
    // Buying has to act on the pet now shown: Bella's kibble goes from 3 to 4 and is saved at
    // once, while Alfie's file keeps its 3.
    panel.content->foods[0].buy.press();
    EXPECT_EQ(saved("bella")->inventory.at("kibble"), 4);
    EXPECT_EQ(saved("alfie")->inventory.at("kibble"), 3);
}

TEST_F(AppDelegateMenu, ChoosingAnotherPetLeavesAClosedPanelClosed) {
    choose("Care for Alfie…");
    delegate.panel().close();
    choose("Bella");
    EXPECT_FALSE(delegate.panel().isVisible());
    EXPECT_EQ(fakes.windows.carePanels[0]->content->title, "Care for Alfie");
}

} // namespace
} // namespace mewlark
