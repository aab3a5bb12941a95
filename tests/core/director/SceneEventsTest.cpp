/*
 * Checks what the moment and the end of an activity do to props, bubbles, the log and the pet's
 * care state. The tests skip the walk and the animation: they put the pet and props in place, then
 * call onActivityEvent or onActivityEnd on the pet's listener. An event works on the prop its
 * scene set out, so staging has to come before it; an end may send the pet off with the sock, make
 * it speak or settle a meal. Carrying takes a further step, the director's tick or a direct call
 * of carryProp.
 */
#include "DirectorRig.h"

#include "CaseName.h"
#include "care/Catalog.h"
#include "platform/DebugLog.h"

#include <optional>

namespace mewlark {
namespace {

using namespace test;

// Kind and position are both compared exactly, so a prop of the right kind in the wrong place
// fails as well.
struct PlacedKind {
    PropKind kind;
    Point pos;
};

struct EventCase {
    const char* name;
    Activity activity;
    std::vector<PlacedKind> after; // every prop after the event, tree first when there is one
    bool staged = true;            // the scene was set going at (500, 300), with its prop
    bool christmas = false;        // the tree stands at (1470, 30)
    bool propGone = false;         // the scene's prop was cleaned away before the deed
    double size = 1;               // the pet's size: the props it adds keep their distance in step
};

// The pet at (600, 300) facing left, at size 1 unless the case says otherwise: a scene at
// (500, 300) is done towards the left.
class SceneEvent : public DirectorRig, public testing::WithParamInterface<EventCase> {
  protected:
    void SetUp() override {
        launch();
        // Set after the launch, so the size has to be read when a scene needs it. At size 0.5 the
        // puddle lies 27.5 points from the glass where it lay 55, while its drop of 4 points stays
        // the same.
        fakes.preferences.setNumber("size", GetParam().size);
        cat().setDown({600, 300});
        // Deeds without a prop take their direction from the way the pet faces, so it is fixed
        // here: the hole comes to the left of the pet and the poop to its right.
        cat().face(-1);
    }
};

TEST_P(SceneEvent, ChangesAndAddsTheScenesProps) {
    const EventCase& c = GetParam();
    if (c.christmas)
        putUpTheTree();
    // Staging gives the pet its goal but does not move it, so the event below finds it still at
    // (600, 300). Cases that are not staged show what a deed does with no scene behind it.
    if (c.staged)
        delegate.mischief().stage(c.activity, {500, 300});
    // The scene's prop is the last in the list, since the tree was put up before it. With that
    // prop gone the event must neither change another one nor add its mess: no puddle without the
    // glass, and the tree is left alone.
    if (c.propGone)
        props().remove(props().props().back().id);
    CatRigAccess::listener(delegate.pet()).onActivityEvent(c.activity);
    // Stops the test here on a wrong count, as the loop indexes both lists by the expected one.
    ASSERT_EQ(props().props().size(), c.after.size());
    for (std::size_t i = 0; i < c.after.size(); ++i) {
        EXPECT_EQ(props().props()[i].kind, c.after[i].kind) << i;
        EXPECT_EQ(props().props()[i].pos, c.after[i].pos) << i;
    }
}

// Expected first in the Christmas cases, unchanged by the deed, because it is put up before the
// scene adds a prop.
const PlacedKind tree{PropKind::tree(), {1470, 30}};

// At size 1 and towards the left, the offsets from the glass or plant are 500 - 55 = 445 for the
// puddle and 500 - 70 = 430 for the soil. From the pet they are 600 + 75 = 675 for the poop and
// 600 - 45 = 555 for the hole. The flag in a kind is false for a deed done to the left and true to
// the right, as at the tree, which stands to the right of the pet.
INSTANTIATE_TEST_SUITE_P(
    , SceneEvent,
    testing::Values(
        EventCase{.name = "knockGlass",
                  .activity = Activity::knockGlass,
                  .after = {{PropKind::glassTipped(false), {500, 300}},
                            {PropKind::puddle(), {445, 296}}}},
        EventCase{.name = "toiletBehindThePet",
                  .activity = Activity::toilet,
                  .after = {{PropKind::poop(), {675, 300}}},
                  .staged = false},
        EventCase{.name = "chew",
                  .activity = Activity::chew,
                  .after = {{PropKind::slipperChewed(), {500, 300}}}},
        EventCase{.name = "digInFrontOfThePet",
                  .activity = Activity::dig,
                  .after = {{PropKind::hole(), {555, 298}}},
                  .staged = false},
        EventCase{.name = "knockPen",
                  .activity = Activity::knockPen,
                  .after = {{PropKind::penDropped(false), {500, 300}}}},
        EventCase{
            .name = "knockPlant",
            .activity = Activity::knockPlant,
            .after = {{PropKind::plantTipped(false), {500, 300}}, {PropKind::soil(), {430, 296}}}},
        EventCase{.name = "shredRoll",
                  .activity = Activity::shredRoll,
                  .after = {{PropKind::paperBits(false), {500, 300}}}},
        // The letter lies 50 points in from the far edge, half way up its range.
        EventCase{.name = "bark",
                  .activity = Activity::bark,
                  .after = {{PropKind::letterChewed(), {1550, 280}}}},
        EventCase{.name = "batBauble",
                  .activity = Activity::batBauble,
                  .after = {tree, {PropKind::bauble(true), {1460, 50}}},
                  .christmas = true},
        EventCase{.name = "unwrap",
                  .activity = Activity::unwrap,
                  .after = {tree, {PropKind::paperBits(true), {1395, 24}}},
                  .christmas = true},
        EventCase{
            .name = "tailChase", .activity = Activity::tailChase, .after = {}, .staged = false},
        EventCase{
            .name = "glassGone", .activity = Activity::knockGlass, .after = {}, .propGone = true},
        EventCase{.name = "presentGone",
                  .activity = Activity::unwrap,
                  .after = {tree},
                  .christmas = true,
                  .propGone = true},
        EventCase{.name = "baubleWithoutTree",
                  .activity = Activity::batBauble,
                  .after = {},
                  .staged = false},
        EventCase{.name = "knockGlassAtHalfSize",
                  .activity = Activity::knockGlass,
                  .after = {{PropKind::glassTipped(false), {500, 300}},
                            {PropKind::puddle(), {472.5, 296}}},
                  .size = 0.5},
        EventCase{.name = "toiletAtHalfSize",
                  .activity = Activity::toilet,
                  .after = {{PropKind::poop(), {637.5, 300}}},
                  .staged = false,
                  .size = 0.5},
        EventCase{.name = "digAtHalfSize",
                  .activity = Activity::dig,
                  .after = {{PropKind::hole(), {577.5, 298}}},
                  .staged = false,
                  .size = 0.5},
        EventCase{
            .name = "knockPlantAtHalfSize",
            .activity = Activity::knockPlant,
            .after = {{PropKind::plantTipped(false), {500, 300}}, {PropKind::soil(), {465, 296}}},
            .size = 0.5}),
    caseName);

class SceneEnd : public DirectorRig {
  protected:
    void SetUp() override {
        launch();
        cat().setDown({300, 500});
    }
    // The pet facing left with the sock it stole from (500, 500), one frame on.
    void sockInTheMouth() {
        // Staging sets the sock out and the event makes it the carried prop. Perform stands in for
        // the walk, as the sock is held only by a pet that is busy with the deed or on its way.
        delegate.mischief().stage(Activity::stealSock, {500, 500});
        cat().perform(Activity::stealSock);
        CatRigAccess::listener(delegate.pet()).onActivityEvent(Activity::stealSock);
        cat().face(-1);
        // The event alone does not move the sock; the next tick puts it at the mouth. The pet is
        // turned before that, because the side it hangs on follows the facing.
        fakes.clock.advance(1.0 / 60);
        delegate.tick();
    }
    // The sock was let go for good: a pet on its way somewhere no longer takes it along.
    bool sockStaysPut() {
        const Point at = props().props()[0].pos;
        // A goal is what would make a carried sock follow, so the pet gets one before carryProp is
        // called. If the sock were still held it would jump to the mouth and its position would
        // differ.
        cat().go({100, 100}, false);
        delegate.mischief().carryProp();
        return props().props()[0].pos == at;
    }
};

TEST_F(SceneEnd, StolenSockIsCarriedOffAndDropped) {
    fakes.preferences.setNumber("size", 1);
    sockInTheMouth();
    // At size 1 the mouth is 70 points ahead of the pet and 30 up; facing left makes the 70
    // negative.
    EXPECT_EQ(props().props()[0].pos, cat().pos() + Vector(-70, 30));

    // The end of the theft does not drop the sock: it gives the pet a new goal to run to, and the
    // sock is let go on arrival.
    CatRigAccess::listener(delegate.pet()).onActivityEnd(Activity::stealSock);
    ASSERT_TRUE(cat().goal());
    EXPECT_TRUE(cat().runsToGoal());
    delegate.mischief().carryProp();
    EXPECT_EQ(props().props()[0].pos, cat().pos() + Vector(-70, 30)) << "in its mouth on the way";
    arrive();
    EXPECT_TRUE(hasBubble("🧦!"));
    EXPECT_TRUE(sockStaysPut());
    EXPECT_EQ(props().props()[0].kind, PropKind::sock());
}

TEST_F(SceneEnd, SockInTheMouthKeepsItsPlaceAtHalfSize) {
    fakes.preferences.setNumber("size", 0.5);
    sockInTheMouth();
    // Both offsets shrink with the pet: 70 * 0.5 = 35 and 30 * 0.5 = 15.
    EXPECT_EQ(props().props()[0].pos, cat().pos() + Vector(-35, 15));
}

TEST_F(SceneEnd, PetThatStopsCarryingLeavesTheSockWhereItIs) {
    delegate.mischief().stage(Activity::stealSock, {500, 500});
    CatRigAccess::listener(delegate.pet()).onActivityEvent(Activity::stealSock);
    // Without a goal and in the watching state the pet is neither stealing nor on its way, so the
    // tick has to end the carrying. The sock was not moved before that and stays where it was
    // staged.
    cat().cancelGoal();
    cat().enter(CatState::watching, 0);
    fakes.clock.advance(1.0 / 60);
    delegate.tick();
    EXPECT_EQ(props().props()[0].pos, (Point{500, 500}));
    EXPECT_TRUE(sockStaysPut());
}

TEST_F(SceneEnd, BubblesAfterTheDeed) {
    // Nothing: the pet says nothing as the scene ends (the sock's owner speaks once it is dropped).
    const std::pair<Activity, const char*> bubbles[] = {
        {Activity::knockGlass, "😼"}, {Activity::toilet, nullptr},    {Activity::tailChase, nullptr},
        {Activity::chew, nullptr},   {Activity::dig, nullptr},       {Activity::knockPen, "😼"},
        {Activity::knockPlant, "😼"}, {Activity::shredRoll, nullptr}, {Activity::stealSock, nullptr},
        {Activity::bark, nullptr},   {Activity::batBauble, "🎄😼"},    {Activity::unwrap, "for me?"}};
    for (auto [activity, text] : bubbles) {
        // Clears the bubble of the activity before, which would otherwise still be there to
        // satisfy or spoil the next check.
        CatRigAccess::hush(cat());
        CatRigAccess::listener(delegate.pet()).onActivityEnd(activity);
        if (text)
            EXPECT_TRUE(hasBubble(text)) << text;
        else
            EXPECT_TRUE(std::ranges::none_of(cat().look().particles, &Particle::speech))
                << Activities::name(activity);
    }
}

TEST_F(SceneEnd, FinishedLineListsThePropsKinds) {
    // The props are added by hand, as the line lists whatever lies on the desktop, in the order it
    // was added. The kinds appear by name, without the flag of the tipped glass.
    props().add(PropKind::glassTipped(true), {1, 1});
    props().add(PropKind::puddle(), {2, 2});
    setDebugLogEnabled(true);
    testing::internal::CaptureStdout();
    CatRigAccess::listener(delegate.pet()).onActivityEnd(Activity::knockGlass);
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

// The unknown food shows that the bowl goes even when the catalog has no entry for what is in it;
// the pet then gains nothing and no message is set.
class MealEnd : public DirectorRig, public testing::WithParamInterface<MealCase> {};

TEST_P(MealEnd, RemovesTheBowlFeedsThePetAndTheMenuSeesTheBowlGone) {
    launch();
    const MealCase& c = GetParam();
    CareState hungry = delegate.care().state();
    // Both values start at a known 10, so the result must be 10 plus the food's own figures, or 10
    // again for an unknown food.
    hungry.hunger = 10;
    hungry.happiness = 10;
    delegate.care().setState(hungry);
    // Emptied first, so that an empty message afterwards means the meal set none.
    delegate.care().setLastMessage("");
    props().add(PropKind::bowl(c.food), {600, 500});
    fakes.statusItem.open();
    const MenuItem* waiting =
        fakes.statusItem.find("Get up to mischief (Alfie has a meal waiting)");
    ASSERT_TRUE(waiting);
    ASSERT_FALSE(waiting->enabled);

    CatRigAccess::listener(delegate.pet()).onActivityEnd(Activity::eat);
    EXPECT_FALSE(props().bowl());
    // The menu is opened again before it is searched: its entries are those of the moment it was
    // opened, and the bowl has gone since.
    fakes.statusItem.open();
    ASSERT_TRUE(fakes.statusItem.find("Get up to mischief"));
    EXPECT_TRUE(fakes.statusItem.find("Get up to mischief")->enabled);
    EXPECT_EQ(delegate.care().lastMessage(), c.message);
    EXPECT_EQ(hasBubble("best Christmas ever!"), c.christmasBubble);
    const auto food = Catalog::food(c.food);
    EXPECT_EQ(delegate.care().state().hunger, food ? 10 + food->hunger : 10);
    EXPECT_EQ(delegate.care().state().happiness, food ? 10 + food->happiness : 10);
}

INSTANTIATE_TEST_SUITE_P(, MealEnd,
                         testing::Values(MealCase{.name = "kibble",
                                                  .food = "kibble",
                                                  .message = "Alfie loved the crunchy kibble.",
                                                  .christmasBubble = false},
                                         MealCase{.name = "turkey",
                                                  .food = "turkey",
                                                  .message = "Alfie loved the christmas dinner.",
                                                  .christmasBubble = true},
                                         MealCase{.name = "unknownFood",
                                                  .food = "caviar",
                                                  .message = "",
                                                  .christmasBubble = false}),
                         caseName);

// The end of a meal is worth nothing in itself: the bowl says what was eaten, so without one there
// is neither food nor message.
TEST_F(SceneEnd, MealWithoutABowlChangesNothing) {
    const double hunger = delegate.care().state().hunger;
    delegate.care().setLastMessage("");
    CatRigAccess::listener(delegate.pet()).onActivityEnd(Activity::eat);
    EXPECT_EQ(delegate.care().state().hunger, hunger);
    EXPECT_EQ(delegate.care().lastMessage(), "");
}

} // namespace
} // namespace mewlark
