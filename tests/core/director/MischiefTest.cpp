/*
 * Plays mischief scenes from the draw that picks them to the marks they leave on the desktop. A
 * test scripts the random units, starts or stages a scene, checks the pet's goal and the prop set
 * out, lets the pet arrive, and then hands the activity's event and end to the pet's listener
 * itself. The script has to be in place before the start, which draws the pick first and the spot
 * after it. Forced scenes and log lines both depend on the debug log, a global switch that the
 * tests turn off again.
 */
#include "DirectorRig.h"

#include "CaseName.h"
#include "platform/DebugLog.h"

namespace mewlark {
namespace {

using namespace test;

class MischiefScenes : public DirectorRig {
  protected:
    // The pet starts 500 points to the left of (800, 500), far enough for that spot to be accepted
    // at the first draw.
    void SetUp() override {
        launch();
        cat().setDown({300, 500});
    }
    // The switch outlives a test, so it is reset here as well, in case a test ends between on and
    // off.
    void TearDown() override { setDebugLogEnabled(false); }
    std::vector<PropKind> kinds() {
        std::vector<PropKind> list;
        for (const Prop& prop : delegate.props().props())
            list.push_back(prop.kind);
        return list;
    }
    // Starts a scene with the debug log on and returns what it wrote.
    std::string startLogged() {
        // A forced scene counts while the log is on and not otherwise, so a test that has called
        // setForcedScene must start the scene through here to get it.
        setDebugLogEnabled(true);
        testing::internal::CaptureStdout();
        delegate.mischief().start();
        setDebugLogEnabled(false);
        return testing::internal::GetCapturedStdout();
    }
};

// Stand and puddle are x positions for a glass at x 800. The pet stops 85 points times its size
// before the glass, 800 - 85 * 0.6 = 749, and the milk lies 55 points times its size beyond it,
// 800 + 55 * 0.6 = 833.
struct GlassCase {
    const char* name;
    double size;
    double stand;
    double puddle;
};

class KnockGlass : public MischiefScenes, public testing::WithParamInterface<GlassCase> {};

TEST_P(KnockGlass, PetStopsShortOfTheGlassAndSpillsTheMilkAwayFromItself) {
    fakes.preferences.setNumber("size", GetParam().size);
    script({0, 0.5, 0.5}); // knockGlass at (800, 500)
    delegate.mischief().start();
    ASSERT_FALSE(props().props().empty());
    EXPECT_EQ(props().props().back().kind, PropKind::glass());
    EXPECT_TRUE(near(*cat().goal(), {GetParam().stand, 500}));

    arrive();
    EXPECT_EQ(cat().look().facing, 1);
    EXPECT_EQ(cat().state(), CatState::mischief);
    EXPECT_EQ(cat().activity(), Activity::knockGlass);

    // The deed's moment is reported by hand. It tips the glass where it stands and adds the puddle
    // after it in the list; the true in glassTipped goes with a pet that works towards the right.
    CatRigAccess::listener(delegate.pet()).onActivityEvent(Activity::knockGlass);
    ASSERT_EQ(props().props().size(), 2u);
    EXPECT_EQ(props().props()[0].kind, PropKind::glassTipped(true));
    EXPECT_EQ(props().props()[1].kind, PropKind::puddle());
    EXPECT_TRUE(near(props().props()[1].pos, {GetParam().puddle, 496}));

    CatRigAccess::listener(delegate.pet()).onActivityEnd(Activity::knockGlass);
    EXPECT_TRUE(hasBubble("😼"));
}

INSTANTIATE_TEST_SUITE_P(
    , KnockGlass,
    testing::Values(GlassCase{.name = "sizeOne", .size = 1, .stand = 715, .puddle = 855},
                    GlassCase{.name = "sizeNormal", .size = 0.6, .stand = 749, .puddle = 833}),
    caseName);

TEST_F(MischiefScenes, CatChoosesAmongGlassToiletAndZoomiesWithoutExtras) {
    // The pick comes first; a unit of 0.5 of three entries is the second, the toilet.
    script({0.5, 0.5, 0.5});
    delegate.mischief().start();
    EXPECT_TRUE(props().props().empty());
    EXPECT_EQ(*cat().goal(), (Point{800, 500}));
    EXPECT_TRUE(cat().runsToGoal()) << "500 points away";
    arrive();
    EXPECT_EQ(cat().activity(), Activity::toilet);
}

TEST_F(MischiefScenes, AmongFourMessesTheCatOnlyRunsZoomies) {
    // Four is where the choice narrows: with three messes the cat still has its full list, with
    // four zoomies is the one entry left, so a pick of 0 yields it.
    for (int i = 0; i < 4; ++i)
        props().add(PropKind::poop(), {100.0 + 50 * i, 100});
    script({0, 0.5, 0.5, 0, 0, 1, 1});
    EXPECT_EQ(startLogged(), "[mewlark] mischief: zoomies\n");
    EXPECT_EQ(props().props().size(), 4u);
}

TEST_F(MischiefScenes, ZoomiesRunsThroughTwoMoreSpotsAndExclaims) {
    delegate.mischief().setForcedScene("zoomies");
    // The first 0.5 goes to the pick, which is drawn although the forced name overrides it. The
    // next two give the scene's spot (800, 500), then 0, 0 and 1, 1 give the two extra spots.
    // Those are visited first, so the run ends at the spot drawn first.
    script({0.5, 0.5, 0.5, 0, 0, 1, 1});
    EXPECT_EQ(startLogged(), "[mewlark] mischief: zoomies\n");
    const Point spots[] = {{170, 130}, {1430, 870}, {800, 500}};
    for (Point spot : spots) {
        ASSERT_TRUE(cat().goal());
        EXPECT_EQ(*cat().goal(), spot);
        EXPECT_TRUE(cat().runsToGoal());
        // Looked at before every arrival, so the exclamation can come from the last one alone.
        EXPECT_FALSE(hasBubble("!!"));
        arrive();
    }
    EXPECT_TRUE(hasBubble("!!"));
    EXPECT_FALSE(cat().goal());
}

TEST_F(MischiefScenes, DebugOverrideForcesAnySceneOnlyWithTheLogOn) {
    delegate.mischief().setForcedScene("bark");
    script({0.5});
    EXPECT_EQ(startLogged(), "[mewlark] mischief: bark\n");
    ASSERT_FALSE(props().props().empty());
    EXPECT_EQ(props().props().back().kind, PropKind::letter());

    // Names are matched with their case, so this one is unknown and falls back to zoomies, which
    // sets out nothing and leaves the letter lying.
    delegate.mischief().setForcedScene("knockglass");
    EXPECT_EQ(startLogged(), "[mewlark] mischief: zoomies\n");

    delegate.mischief().setForcedScene("stealSock");
    script({0.5}); // the toilet, with the log off
    delegate.mischief().start();
    // The one prop is still the letter from the first part; a forced sock would have made it two.
    EXPECT_EQ(props().props().size(), 1u) << "no sock";
}

TEST(MischiefAtLaunch, TheDebugLaunchStagesTheSceneTheLaunchOptionsName) {
    ControllerRig rig{{.mischief = "bark"}};
    setDebugLogEnabled(true);
    testing::internal::CaptureStdout();
    rig.launch({.folder = "pet"});
    // Delayed tasks are kept as pairs of delay and function. The test finds the one due after a
    // second by its delay and calls it itself.
    const auto& later = rig.fakes.desktop.later;
    const auto scene =
        std::ranges::find_if(later, [](const auto& task) { return task.first == 1; });
    ASSERT_NE(scene, later.end());
    scene->second();
    // Switched off after the task has run, since the line looked for is written by the task and
    // not by the launch.
    setDebugLogEnabled(false);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("[mewlark] mischief: bark\n"), std::string::npos) << log;
}

TEST_F(MischiefScenes, MoreMischiefAndTheTreeWidenTheCatsChoice) {
    unlock("mischief");
    putUpTheTree();
    script({1}); // the last of seven: batBauble
    EXPECT_EQ(startLogged(), "[mewlark] mischief: batBauble\n");
    // The pet stops 110 points times its size of 0.6 to the left of the tree at (1470, 30), so at
    // x 1404.
    EXPECT_TRUE(near(*cat().goal(), {1470 - 110 * 0.6, 30}));
    EXPECT_EQ(props().props().size(), 1u) << "nothing set out beside the tree";
    arrive();
    EXPECT_EQ(cat().look().facing, 1);
}

TEST_F(MischiefScenes, TreeSceneWithoutTheTreeIsPlayedOnTheSpot) {
    delegate.mischief().setForcedScene("unwrap");
    startLogged();
    // Without a prop there is no gap to keep, so the goal is the drawn spot itself. No script is
    // set here, and the unscripted draws fall midway, at (800, 500).
    EXPECT_EQ(*cat().goal(), (Point{800, 500}));
    EXPECT_TRUE(props().props().empty());
    arrive();
    EXPECT_EQ(cat().activity(), Activity::unwrap);
}

// The next scene sets out a prop of its own, or none: the last scene's is left as it lies.
TEST_F(MischiefScenes, ASceneLeavesThePropsOfTheOneBeforeAlone) {
    script({0, 0.5, 0.5}); // knockGlass at (800, 500)
    delegate.mischief().start();
    arrive();
    CatRigAccess::listener(cat()).onActivityEvent(Activity::knockGlass);
    CatRigAccess::listener(cat()).onActivityEnd(Activity::knockGlass);
    const std::vector<PropKind> knocked = kinds();
    ASSERT_EQ(knocked, (std::vector{PropKind::glassTipped(true), PropKind::puddle()}));

    delegate.mischief().setForcedScene("unwrap"); // played on the spot, with no tree up
    startLogged();
    arrive();
    // This event would turn the scene's own present into paper. None was set out, so the glass and
    // puddle must not be taken for it.
    CatRigAccess::listener(cat()).onActivityEvent(Activity::unwrap);
    EXPECT_EQ(kinds(), knocked);
}

TEST_F(MischiefScenes, PresentIsSetOutUnderTheTree) {
    delegate.mischief().setForcedScene("unwrap");
    putUpTheTree();
    startLogged();
    const Prop& present = props().props().back();
    EXPECT_EQ(present.kind, PropKind::present());
    // The present lies 75 points left of the tree and 6 below it, whatever the pet's size. The
    // pet's gap does follow the size: 1395 - 70 * 0.6 = 1353.
    EXPECT_EQ(present.pos, (Point{1395, 24}));
    EXPECT_TRUE(near(*cat().goal(), {1395 - 70 * 0.6, 24}));
}

struct SetOutCase {
    const char* name;
    Activity activity;
    std::vector<PropKind> props; // on the desktop once the scene is staged, the tree first
    bool christmas = false;
};

class SceneSetOut : public MischiefScenes, public testing::WithParamInterface<SetOutCase> {};

// Staging takes the deed and the spot directly, so no pick is drawn and no script is needed. The
// kinds are compared in the order the props were added.
TEST_P(SceneSetOut, StagingSetsOutTheScenesPropAndSendsThePet) {
    if (GetParam().christmas)
        putUpTheTree();
    delegate.mischief().stage(GetParam().activity, {800, 500});
    EXPECT_EQ(kinds(), GetParam().props);
    EXPECT_TRUE(cat().goal());
}

INSTANTIATE_TEST_SUITE_P(
    , SceneSetOut,
    testing::Values(
        SetOutCase{
            .name = "knockGlass", .activity = Activity::knockGlass, .props = {PropKind::glass()}},
        SetOutCase{.name = "toilet", .activity = Activity::toilet, .props = {}},
        SetOutCase{.name = "tailChase", .activity = Activity::tailChase, .props = {}},
        SetOutCase{.name = "chew", .activity = Activity::chew, .props = {PropKind::slipper()}},
        SetOutCase{.name = "dig", .activity = Activity::dig, .props = {}},
        SetOutCase{.name = "knockPen", .activity = Activity::knockPen, .props = {PropKind::pen()}},
        SetOutCase{
            .name = "knockPlant", .activity = Activity::knockPlant, .props = {PropKind::plant()}},
        SetOutCase{
            .name = "shredRoll", .activity = Activity::shredRoll, .props = {PropKind::roll()}},
        SetOutCase{
            .name = "stealSock", .activity = Activity::stealSock, .props = {PropKind::sock()}},
        SetOutCase{.name = "bark", .activity = Activity::bark, .props = {PropKind::letter()}},
        SetOutCase{.name = "batBauble",
                   .activity = Activity::batBauble,
                   .props = {PropKind::tree()},
                   .christmas = true},
        SetOutCase{.name = "unwrap",
                   .activity = Activity::unwrap,
                   .props = {PropKind::tree(), PropKind::present()},
                   .christmas = true}),
    caseName);

TEST_F(MischiefScenes, MenuEntrySetsASceneGoing) {
    // Sleep must not hold the scene up: the menu entry gives even a sleeping pet a goal.
    cat().enter(CatState::sleeping, 0);
    script({0.5}); // the toilet
    delegate.mischiefNow();
    EXPECT_EQ(*cat().goal(), (Point{800, 500}));
}

TEST(MischiefSelfTest, DebugLaunchStartsASceneAfterOneSecond) {
    for (bool debug : {false, true}) {
        ControllerRig rig;
        // Set before the launch, because the launch decides by it whether to schedule the
        // self-tests at all.
        setDebugLogEnabled(debug);
        testing::internal::CaptureStdout();
        rig.launch({.folder = "pet"});
        auto& later = rig.fakes.desktop.later;
        ASSERT_EQ(later.size(), debug ? 2u : 0u); // and the feeding self-test
        if (debug) {
            EXPECT_EQ(later[0].first, 1);
            later[0].second();
        }
        setDebugLogEnabled(false);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.starts_with("[mewlark] mischief: "), debug) << log;
    }
}

class DogMischief : public DirectorRig {
  protected:
    void SetUp() override {
        launchDog();
        // The screens are replaced after the launch, so a scene has to read them when it starts.
        // The visible frame begins at y 25, which shifts the letter's lowest place from 60 to 85.
        fakes.desktop.screenList = {{{{0, 0}, {1440, 900}}, {{0, 25}, {1440, 875}}}};
    }
};

TEST_F(DogMischief, BarkIsTwoOfNineWithTheExtra) {
    unlock("mischief");
    cat().setDown({1000, 300});
    // The spot's two draws are spent even though the letter lies elsewhere. They give (720,
    // 462.5), about 324 points from the pet and so beyond the 300 that would force another try;
    // that leaves the 0 for the letter's height.
    script({7.0 / 8, 0.5, 0.5, 0}); // the eighth entry, bark; the spot; the letter's height
    delegate.mischief().start();
    ASSERT_FALSE(props().props().empty());
    const Prop& letter = props().props().back();
    EXPECT_EQ(letter.kind, PropKind::letter());
    EXPECT_EQ(letter.pos, (Point{50, 85}));
    EXPECT_TRUE(near(*cat().goal(), {50 + 110 * 0.6, 85}));
    EXPECT_TRUE(cat().runsToGoal());
    arrive();
    EXPECT_EQ(cat().look().facing, -1);
    EXPECT_EQ(cat().activity(), Activity::bark);
}

// A letter is worth a dash however near it lands, as on a narrow screen.
TEST_F(DogMischief, RunsToBarkAtANearLetter) {
    unlock("mischief");
    fakes.desktop.screenList = {{{{0, 0}, {600, 900}}, {{0, 25}, {600, 875}}}};
    cat().setDown({200, 300});
    script({7.0 / 8, 0.5, 0.5, 0}); // bark, as above
    delegate.mischief().start();
    // The height is read back and not fixed: on this narrow screen the first spot, (300, 462.5),
    // is within 300 points of the pet, so further tries use up the script's 0.
    const Point letter = props().props().back().pos;
    ASSERT_EQ(letter.x, 550);
    ASSERT_TRUE(near(*cat().goal(), {550 - 110 * 0.6, letter.y}));
    // The goal is at x 484, 284 points away across. With the letter between y 85 and 462.5 the
    // distance is at most about 356, below 380 at whatever height it lands.
    ASSERT_LT(std::hypot(cat().goal()->x - 200, cat().goal()->y - 300), 380)
        << "near enough to walk";
    EXPECT_TRUE(cat().runsToGoal());
}

TEST_F(DogMischief, AmongFourMessesZoomiesOrTailChase) {
    unlock("mischief");
    for (int i = 0; i < 4; ++i)
        props().add(PropKind::hole(), {100.0 + 50 * i, 100});
    cat().setDown({300, 500});
    // Holes count as messes just as the cat's do. The dog keeps two entries, and 0 picks the
    // first, the tail chase; the extra scenes it unlocked are left out.
    script({0, 0.5, 0.5});
    delegate.mischief().start();
    arrive();
    EXPECT_EQ(cat().activity(), Activity::tailChase);
}

} // namespace
} // namespace mewlark
