#include "DirectorRig.h"

#include "CaseName.h"
#include "app/DebugLog.h"
#include "care/Catalog.h"

#include <optional>

namespace mewlark {
namespace {

using namespace test;

struct PlacedKind {
    PropKind kind;
    Point pos;
};

struct EventCase {
    const char* name;
    Activity activity;
    std::optional<PropKind> setOut; // the scene's prop, at (500, 300)
    std::vector<PlacedKind> after;  // every prop after the event, tree first when there is one
    bool tree = false;
};
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.name;
}

// The pet at (600, 300) facing left, having come from the right (side -1), at size 1; the tree,
// when the scene wants one, at (1000, 200).
class SceneEvent : public DirectorRig, public testing::WithParamInterface<EventCase> {
  protected:
    void SetUp() override {
        launch();
        fakes.preferences.setNumber("size", 1);
        cat().pos = {600, 300};
        cat().facing = -1;
        delegate.mischiefSide = -1;
    }
};

TEST_P(SceneEvent, ChangesAndAddsTheScenesProps) {
    const EventCase& c = GetParam();
    if (c.tree)
        delegate.treeID = props().add(PropKind::tree(), {1000, 200});
    if (c.setOut)
        delegate.mischiefProp = props().add(*c.setOut, {500, 300});
    delegate.activityEvent(c.activity);
    ASSERT_EQ(props().props.size(), c.after.size());
    for (std::size_t i = 0; i < c.after.size(); ++i) {
        EXPECT_EQ(props().props[i].kind, c.after[i].kind) << i;
        EXPECT_EQ(props().props[i].pos, c.after[i].pos) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , SceneEvent,
    testing::Values(
        EventCase{"knockGlass",
                  Activity::knockGlass,
                  PropKind::glass(),
                  {{PropKind::glassTipped(false), {500, 300}}, {PropKind::puddle(), {445, 296}}}},
        EventCase{"toiletBehindThePet", Activity::toilet, {}, {{PropKind::poop(), {675, 300}}}},
        EventCase{
            "chew", Activity::chew, PropKind::slipper(), {{PropKind::slipperChewed(), {500, 300}}}},
        EventCase{"digInFrontOfThePet", Activity::dig, {}, {{PropKind::hole(), {555, 298}}}},
        EventCase{"knockPen",
                  Activity::knockPen,
                  PropKind::pen(),
                  {{PropKind::penDropped(false), {500, 300}}}},
        EventCase{"knockPlant",
                  Activity::knockPlant,
                  PropKind::plant(),
                  {{PropKind::plantTipped(false), {500, 300}}, {PropKind::soil(), {430, 296}}}},
        EventCase{"shredRoll",
                  Activity::shredRoll,
                  PropKind::roll(),
                  {{PropKind::paperBits(false), {500, 300}}}},
        EventCase{
            "bark", Activity::bark, PropKind::letter(), {{PropKind::letterChewed(), {500, 300}}}},
        EventCase{"batBauble",
                  Activity::batBauble,
                  {},
                  {{PropKind::tree(), {1000, 200}}, {PropKind::bauble(false), {1010, 220}}},
                  true},
        EventCase{"unwrap",
                  Activity::unwrap,
                  PropKind::present(),
                  {{PropKind::paperBits(true), {500, 300}}}},
        EventCase{"tailChase", Activity::tailChase, {}, {}},
        EventCase{"glassGone", Activity::knockGlass, {}, {}},
        EventCase{"presentGone", Activity::unwrap, {}, {}},
        EventCase{"baubleWithoutTree", Activity::batBauble, {}, {}}),
    caseName);

class SceneEnd : public DirectorRig {
  protected:
    void SetUp() override {
        launch();
        cat().pos = {300, 500};
    }
};

TEST_F(SceneEnd, StolenSockIsCarriedOffAndDropped) {
    fakes.preferences.setNumber("size", 1);
    delegate.mischiefProp = props().add(PropKind::sock(), {500, 500});
    cat().perform(Activity::stealSock);
    delegate.activityEvent(Activity::stealSock);
    EXPECT_EQ(delegate.carriedProp, delegate.mischiefProp);

    cat().facing = -1;
    fakes.clock.advance(1.0 / 60);
    delegate.tick();
    const Point mouth = cat().pos + Vector{-70, 30};
    EXPECT_EQ(props().props[0].pos, mouth);

    delegate.activityEnded(Activity::stealSock);
    EXPECT_FALSE(delegate.mischiefProp);
    ASSERT_TRUE(cat().goal);
    EXPECT_TRUE(cat().goalRun);
    EXPECT_TRUE(delegate.carriedProp) << "still in its mouth on the way";
    arrive();
    EXPECT_FALSE(delegate.carriedProp);
    EXPECT_TRUE(hasBubble("🧦!"));
    EXPECT_EQ(props().props[0].kind, PropKind::sock());
}

TEST_F(SceneEnd, PetThatStopsCarryingLeavesTheSockWhereItIs) {
    const auto sock = props().add(PropKind::sock(), {500, 500});
    delegate.carriedProp = sock;
    cat().state = CatState::watching;
    fakes.clock.advance(1.0 / 60);
    delegate.tick();
    EXPECT_FALSE(delegate.carriedProp);
    EXPECT_EQ(props().prop(sock)->pos, (Point{500, 500}));
}

TEST_F(SceneEnd, BubblesAfterTheDeed) {
    const std::pair<Activity, const char*> bubbles[] = {{Activity::knockPen, "😼"},
                                                        {Activity::knockPlant, "😼"},
                                                        {Activity::batBauble, "🎄😼"},
                                                        {Activity::unwrap, "for me?"}};
    for (auto [activity, text] : bubbles) {
        cat().particles.clear();
        delegate.activityEnded(activity);
        EXPECT_TRUE(hasBubble(text)) << text;
    }
}

TEST_F(SceneEnd, FinishedLineListsThePropsKinds) {
    props().add(PropKind::glassTipped(true), {1, 1});
    props().add(PropKind::puddle(), {2, 2});
    setDebugLogEnabled(true);
    testing::internal::CaptureStdout();
    delegate.activityEnded(Activity::knockGlass);
    setDebugLogEnabled(false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[mewlark] finished: knockGlass · props now: [glassTipped, puddle]\n");
}

struct MealCase {
    const char* name;
    const char* food;
    const char* message; // empty: none
    bool christmasBubble;
};
void PrintTo(const MealCase& c, std::ostream* out) {
    *out << c.name;
}

class MealEnd : public DirectorRig, public testing::WithParamInterface<MealCase> {};

TEST_P(MealEnd, RemovesTheBowlFeedsThePetAndRebuildsTheMenu) {
    launch();
    const MealCase& c = GetParam();
    CareState hungry = delegate.care->state();
    hungry.hunger = 10;
    hungry.happiness = 10;
    delegate.care->setState(hungry);
    delegate.care->setLastMessage("");
    props().add(PropKind::bowl(c.food), {600, 500});
    const int builds = fakes.statusItem.builds;

    delegate.activityEnded(Activity::eat);
    EXPECT_FALSE(props().bowl());
    EXPECT_EQ(fakes.statusItem.builds, builds + 1);
    EXPECT_EQ(delegate.care->lastMessage(), c.message);
    EXPECT_EQ(hasBubble("best Christmas ever!"), c.christmasBubble);
    const auto food = Catalog::food(c.food);
    EXPECT_EQ(delegate.care->state().hunger, food ? 10 + food->hunger : 10);
    EXPECT_EQ(delegate.care->state().happiness, food ? 10 + food->happiness : 10);
}

INSTANTIATE_TEST_SUITE_P(
    , MealEnd,
    testing::Values(MealCase{"kibble", "kibble", "Alfie loved the crunchy kibble.", false},
                    MealCase{"turkey", "turkey", "Alfie loved the christmas dinner.", true},
                    MealCase{"unknownFood", "caviar", "", false}),
    caseName);

TEST_F(SceneEnd, MealWithoutABowlChangesNothing) {
    const int builds = fakes.statusItem.builds;
    delegate.activityEnded(Activity::eat);
    EXPECT_EQ(fakes.statusItem.builds, builds);
}

} // namespace
} // namespace mewlark
