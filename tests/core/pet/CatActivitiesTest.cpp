/*
 * Drives a Cat through its activities on a CatRig and checks their timing, texts, sounds and
 * poses. An activity starts with perform, which puts the cat in the mischief state, or with
 * startEating, which uses a state of its own. The tests then either step frames until that state
 * ends, noting what happens on the way, or set the age of the state directly and step by 0 to look
 * at a single moment. Tests that need a cat build a new rig for each run, so clocks and leftover
 * texts do not mix.
 */
#include "CaseName.h"
#include "CatRig.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using test::CatRig;
using test::CatRigAccess;
using test::PackOptions;

// Pins the length of a performed activity. Eating begun with startEating is timed apart from this:
// it runs 3.2 seconds, not the 3.0 given here.
TEST(Activities, Durations) {
    const std::vector<std::pair<Activity, double>> table = {
        {Activity::eat, 3.0},       {Activity::knockGlass, 3.4}, {Activity::toilet, 3.6},
        {Activity::tailChase, 3.2}, {Activity::chew, 3.2},       {Activity::dig, 2.8},
        {Activity::knockPen, 3.0},  {Activity::knockPlant, 3.4}, {Activity::shredRoll, 3.4},
        {Activity::stealSock, 1.3}, {Activity::bark, 3.8},       {Activity::batBauble, 3.0},
        {Activity::unwrap, 3.4}};
    for (const auto& [activity, seconds] : table)
        EXPECT_DOUBLE_EQ(Activities::duration(activity), seconds) << int(activity);
}

// The debug log writes these names, and MEWLARK_MISCHIEF picks a scene by them.
TEST(Activities, Names) {
    const std::vector<std::pair<Activity, std::string_view>> table = {
        {Activity::eat, "eat"},
        {Activity::knockGlass, "knockGlass"},
        {Activity::toilet, "toilet"},
        {Activity::tailChase, "tailChase"},
        {Activity::chew, "chew"},
        {Activity::dig, "dig"},
        {Activity::knockPen, "knockPen"},
        {Activity::knockPlant, "knockPlant"},
        {Activity::shredRoll, "shredRoll"},
        {Activity::stealSock, "stealSock"},
        {Activity::bark, "bark"},
        {Activity::batBauble, "batBauble"},
        {Activity::unwrap, "unwrap"}};
    // Checked in both directions, so two activities cannot share a name: named could give back
    // just one of them.
    for (const auto& [activity, name] : table) {
        EXPECT_EQ(Activities::name(activity), name) << int(activity);
        EXPECT_EQ(Activities::named(name), activity) << name;
    }
}

// Records when the callbacks came, in seconds since the activity started.
struct Recorder {
    Cat& cat;
    // Stays 0 in these tests. The timed ones start their activity on a fresh rig, so the cat's
    // clock is already the age of the activity.
    double start = 0;
    std::vector<std::pair<Activity, double>> events, ends;
    std::function<void()> atEnd; // called on each end, once it is recorded

    // The callbacks hold this, so a Recorder must not be copied or moved, and the cat must not
    // step after the Recorder is gone.
    explicit Recorder(Cat& c) : cat(c) {
        cat.listen({.onActivityEvent =
                        [this](Activity a) {
                            events.push_back({a, cat.clock() - start});
                        },
                    .onActivityEnd =
                        [this](Activity a) {
                            ends.push_back({a, cat.clock() - start});
                            if (atEnd)
                                atEnd();
                        }});
    }
};

struct MomentCase {
    const char* name;
    Activity activity;
    double eventAt; // the first frame at or past this moment
};

class PetEventMoment : public testing::TestWithParam<MomentCase> {};

TEST_P(PetEventMoment, EventOnceAtItsMomentThenTheEndAtTheDuration) {
    const auto& c = GetParam();
    // Short and long frames together make sure that the event is neither repeated nor skipped when
    // no frame lands exactly on its moment.
    for (double dt : {1.0 / 60, 1.0 / 144, 0.05}) {
        CatRig rig;
        Cat& cat = *rig.cat;
        Recorder record(cat);
        cat.perform(c.activity);
        // Read while the activity runs, as the limit belongs to the current state and the cat is
        // in another one after runWhile.
        const double L = cat.stateLimit();
        rig.runWhile(CatState::mischief, dt);
        ASSERT_EQ(record.events.size(), 1u);
        ASSERT_EQ(record.ends.size(), 1u);
        EXPECT_EQ(record.events[0].first, c.activity);
        EXPECT_EQ(record.ends[0].first, c.activity);
        // The event may come up to one frame late but not early: toilet, due at 2.3, must come
        // between 2.3 and 2.35 with frames of 0.05. The 1e-9 takes up rounding in the summed frame
        // times.
        EXPECT_GE(record.events[0].second, c.eventAt - 1e-9) << dt;
        EXPECT_LT(record.events[0].second, c.eventAt + dt + 1e-9) << dt;
        EXPECT_GE(record.ends[0].second, L - 1e-9) << dt;
        EXPECT_LT(record.ends[0].second, L + dt + 1e-9) << dt;
        // Once done, the cat has let go of the activity, and its bark counter stands at -1 whether
        // or not it barked.
        EXPECT_EQ(cat.state(), CatState::watching);
        EXPECT_FALSE(cat.activity());
        EXPECT_EQ(CatRigAccess::barksShown(cat), -1);
    }
}

// The moments written as a difference are the duration less a lead, such as 3.2 - 0.3 = 2.9 for
// chew. The three knocks share 2.4 although they last 3.0 or 3.4 seconds, so their moment counts
// from the start. For tailChase and a performed eat the moment equals the duration, so event and
// end fall due together.
INSTANTIATE_TEST_SUITE_P(
    Cat, PetEventMoment,
    testing::Values(
        MomentCase{.name = "toilet", .activity = Activity::toilet, .eventAt = 2.3},
        MomentCase{.name = "knockGlass", .activity = Activity::knockGlass, .eventAt = 2.4},
        MomentCase{.name = "knockPen", .activity = Activity::knockPen, .eventAt = 2.4},
        MomentCase{.name = "knockPlant", .activity = Activity::knockPlant, .eventAt = 2.4},
        MomentCase{.name = "batBauble", .activity = Activity::batBauble, .eventAt = 2.4},
        MomentCase{.name = "stealSock", .activity = Activity::stealSock, .eventAt = 0.45},
        MomentCase{.name = "chew", .activity = Activity::chew, .eventAt = 3.2 - 0.3},
        MomentCase{.name = "shredRoll", .activity = Activity::shredRoll, .eventAt = 3.4 - 0.3},
        MomentCase{.name = "unwrap", .activity = Activity::unwrap, .eventAt = 3.4 - 0.3},
        MomentCase{.name = "dig", .activity = Activity::dig, .eventAt = 2.8 - 0.4},
        MomentCase{.name = "bark", .activity = Activity::bark, .eventAt = 3.8 - 0.4},
        MomentCase{.name = "tailChase", .activity = Activity::tailChase, .eventAt = 3.2},
        MomentCase{.name = "performedEat", .activity = Activity::eat, .eventAt = 3.0}),
    test::caseName);

struct OnceCase {
    const char* name;
    Activity activity;
    const char* text;
    int count;
};

class PetShownOnce : public testing::TestWithParam<OnceCase> {};

// A text due at one moment has to appear once, whether many short frames follow that moment or one
// long frame jumps over it. Without a note of what was already shown, short frames would repeat
// it.
TEST_P(PetShownOnce, SameCountAtEveryFrameRate) {
    const auto& c = GetParam();
    for (double dt : {1.0 / 30, 1.0 / 50, 1.0 / 60, 1.0 / 144, 0.05}) {
        CatRig rig;
        Cat& cat = *rig.cat;
        cat.perform(c.activity);
        int made = 0;
        while (cat.state() == CatState::mischief) {
            rig.stepStill(dt);
            // New texts are counted after each frame, which is why the loop steps by hand.
            // countNew has to get the same dt as the step before it.
            made += rig.countNew(c.text, dt);
        }
        EXPECT_EQ(made, c.count) << dt;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cat, PetShownOnce,
    testing::Values(
        OnceCase{.name = "toiletBubble", .activity = Activity::toilet, .text = "…", .count = 1},
        OnceCase{.name = "knockBubble", .activity = Activity::knockPen, .text = "…", .count = 1},
        OnceCase{.name = "dizzyAfterTailChase",
                 .activity = Activity::tailChase,
                 .text = "💫",
                 .count = 1},
        OnceCase{.name = "fiveWoofs", .activity = Activity::bark, .text = "WOOF!", .count = 5}),
    test::caseName);

// The activity shows five woofs, but the sound plays for the first alone.
TEST(Activities, OnlyTheFirstBarkMeows) {
    CatRig rig;
    rig.cat->perform(Activity::bark);
    rig.runWhile(CatState::mischief);
    EXPECT_EQ(rig.sounds.log.plays, 1);
}

// The woofs are text and come as before with the sound off. Nothing plays, and no mew is written
// in its place.
TEST(Activities, BarkWithSoundOffStillWoofsButSaysNoWord) {
    CatRig rig;
    rig.settings.setSound(false);
    rig.cat->perform(Activity::bark);
    int woofs = 0, words = 0;
    while (rig.cat->state() == CatState::mischief) {
        rig.stepStill();
        woofs += rig.countNew("WOOF!", CatRig::frame);
        words += rig.countNew("mew", CatRig::frame);
    }
    EXPECT_EQ(woofs, 5);
    EXPECT_EQ(words, 0);
    EXPECT_EQ(rig.sounds.log.plays, 0);
}

// Picking the cat up ends the bark after one frame. If the count of barks shown outlived it, the
// next run would take its first woofs for shown already, and fewer than five would come.
TEST(Activities, BarkCutShortDoesNotSwallowTheNextFirstBark) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.perform(Activity::bark);
    rig.stepStill();
    cat.pickUp(cat.pos());
    cat.drop();
    cat.perform(Activity::bark);
    int woofs = 0;
    while (cat.state() == CatState::mischief) {
        rig.stepStill();
        woofs += rig.countNew("WOOF!", CatRig::frame);
    }
    EXPECT_EQ(woofs, 5);
}

// dig is still running after 30 frames when stealSock takes its place. Its end must not be
// reported, or a listener would take the abandoned deed for a finished one.
TEST(Activities, PerformReplacesARunningActivityWithoutItsEnd) {
    CatRig rig;
    Cat& cat = *rig.cat;
    Recorder record(cat);
    cat.perform(Activity::dig);
    rig.runFrames(30);
    cat.perform(Activity::stealSock);
    rig.runWhile(CatState::mischief);
    ASSERT_EQ(record.ends.size(), 1u);
    EXPECT_EQ(record.ends[0].first, Activity::stealSock);
}

// Its last word comes while it still stands at the scene, however far the pointer went.
TEST(Activities, AfterADeedThePetStaysAMomentBeforeItFollowsThePointer) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.setDown({300, 300});
    // The pointer rests 900 to the right of the cat, so a cat free to follow it would set off.
    rig.pointerRestsAt({1200, 300});
    cat.perform(Activity::knockGlass);
    rig.runWhile(CatState::mischief);
    // runWhile returns the number of frames spent in the state, which the frame length below turns
    // into seconds. The two frames of slack allow for a wait that starts or ends between frames.
    const int stayed = rig.runWhile(CatState::watching);
    EXPECT_NEAR(stayed * CatRig::frame, tuning::Rest::lingerAfterDeed, 2 * CatRig::frame);
    // Compared exactly, so even a small step taken during the wait would show.
    EXPECT_EQ(cat.pos(), (Point{300, 300}));
    EXPECT_TRUE(cat.state() == CatState::walking || cat.state() == CatState::running);
}

// The eating state reports its end as Activity::eat but sends no event, unlike a performed eat.
TEST(Activities, EatingEndsWithHeartsAndNomButNoEvent) {
    CatRig rig;
    Cat& cat = *rig.cat;
    Recorder record(cat);
    // Both start at -1, so an end that does not come cannot pass for a count of 0.
    int heartsAtEnd = -1, nomsAtEnd = -1;
    // Counts inside the callback, to catch what is on show at the very moment the end is reported.
    record.atEnd = [&] {
        heartsAtEnd = rig.countText("♥");
        nomsAtEnd = rig.countText("nom!");
    };
    cat.startEating();
    rig.runWhile(CatState::eating);
    EXPECT_TRUE(record.events.empty());
    ASSERT_EQ(record.ends.size(), 1u);
    EXPECT_EQ(record.ends[0].first, Activity::eat);
    EXPECT_GE(record.ends[0].second, 3.2 - 1e-9);
    EXPECT_LT(record.ends[0].second, 3.2 + 1.0 / 60);
    EXPECT_EQ(heartsAtEnd, 4);
    EXPECT_EQ(nomsAtEnd, 1);
}

struct EatPoseCase {
    const char* name;
    bool eatSprite;
    double t;
    Pose pose;
    // The lowest squash of the chewing wobble, which adds between 0 and 0.04 to it.
    double squashBase;
};

class PetEatingPose : public testing::TestWithParam<EatPoseCase> {};

TEST_P(PetEatingPose, EatSpriteOrAlternatingStandIns) {
    const auto& c = GetParam();
    PackOptions options;
    // The required poses leave out eat.
    if (!c.eatSprite)
        options.poses = test::requiredPoses();
    CatRig rig(options);
    Cat& cat = *rig.cat;
    cat.startEating();
    // Sets the age of the state. The step of 0 then works out the look without adding time, so t
    // stays exact.
    CatRigAccess::stateHasLasted(cat, c.t);
    rig.stepStill(0);
    EXPECT_EQ(cat.look().pose, c.pose);
    // At t = 0.3 the sine of 3.6 is about -0.443, so the wobble adds 0.018 to 0.97 and the squash
    // is about 0.988. The absolute value keeps it from falling below the base.
    EXPECT_DOUBLE_EQ(cat.look().squash, c.squashBase + 0.04 * std::abs(std::sin(12 * c.t)));
    // The squash follows the formula here, so no speed of its own may be left to carry it further.
    EXPECT_EQ(CatRigAccess::squashSpeed(cat), 0);
}

INSTANTIATE_TEST_SUITE_P(Activities, PetEatingPose,
                         testing::Values(EatPoseCase{.name = "eatSprite",
                                                     .eatSprite = true,
                                                     .t = 0.3,
                                                     .pose = Pose::eat,
                                                     .squashBase = 0.97},
                                         EatPoseCase{.name = "standInWatch",
                                                     .eatSprite = false,
                                                     .t = 0.6,
                                                     .pose = Pose::watch,
                                                     .squashBase = 0.95},
                                         EatPoseCase{.name = "standInIdle",
                                                     .eatSprite = false,
                                                     .t = 0.8,
                                                     .pose = Pose::idle,
                                                     .squashBase = 0.95}),
                         test::caseName);

struct PoseCase {
    const char* name;
    Activity activity;
    double t;
    Pose pose;
    double facing = 0; // 0: not checked
    // false builds the pack from the required poses, which leave out squat as well as eat.
    bool withSquat = true;
};

class PetActivityPose : public testing::TestWithParam<PoseCase> {};

// The look follows from the age of the activity, so one step of 0 is enough and the frames before
// it need not run.
TEST_P(PetActivityPose, PoseAtAMoment) {
    const auto& c = GetParam();
    PackOptions options;
    if (!c.withSquat)
        options.poses = test::requiredPoses();
    CatRig rig(options);
    Cat& cat = *rig.cat;
    cat.perform(c.activity);
    CatRigAccess::stateHasLasted(cat, c.t);
    rig.stepStill(0);
    EXPECT_EQ(cat.look().pose, c.pose);
    if (c.facing != 0) {
        EXPECT_EQ(cat.look().facing, c.facing);
    }
}

// The ages are picked on either side of a change. The toilet scene watches, squats and, after its
// event at 2.3, scratches left at 2.4 and right at 2.7. The tail chase goes from run to walk
// between 0.05 and 0.1 and has turned round by 0.2. A knock watches at 1.0, pats at 2.0 and is
// pleased at 2.8, after the event at 2.4.
INSTANTIATE_TEST_SUITE_P(
    Activities, PetActivityPose,
    testing::Values(
        PoseCase{.name = "toiletLooksFirst",
                 .activity = Activity::toilet,
                 .t = 0.3,
                 .pose = Pose::watch},
        PoseCase{
            .name = "toiletSquats", .activity = Activity::toilet, .t = 1.0, .pose = Pose::squat},
        PoseCase{.name = "toiletWithoutSquatSprite",
                 .activity = Activity::toilet,
                 .t = 1.0,
                 .pose = Pose::watch,
                 .withSquat = false},
        PoseCase{.name = "toiletScratchesLeft",
                 .activity = Activity::toilet,
                 .t = 2.4,
                 .pose = Pose::boop,
                 .facing = -1},
        PoseCase{.name = "toiletScratchesRight",
                 .activity = Activity::toilet,
                 .t = 2.7,
                 .pose = Pose::boop,
                 .facing = 1},
        PoseCase{.name = "tailChaseRuns",
                 .activity = Activity::tailChase,
                 .t = 0.05,
                 .pose = Pose::run,
                 .facing = 1},
        PoseCase{.name = "tailChaseStrides",
                 .activity = Activity::tailChase,
                 .t = 0.1,
                 .pose = Pose::walk,
                 .facing = 1},
        PoseCase{.name = "tailChaseTurns",
                 .activity = Activity::tailChase,
                 .t = 0.2,
                 .pose = Pose::run,
                 .facing = -1},
        PoseCase{.name = "tailChaseDizzy",
                 .activity = Activity::tailChase,
                 .t = 2.6,
                 .pose = Pose::watch},
        PoseCase{.name = "chewHopsOn", .activity = Activity::chew, .t = 0.2, .pose = Pose::pounce},
        PoseCase{.name = "chewChews", .activity = Activity::chew, .t = 1.0, .pose = Pose::boop},
        PoseCase{.name = "digPaws", .activity = Activity::dig, .t = 0.05, .pose = Pose::boop},
        PoseCase{.name = "digLooks", .activity = Activity::dig, .t = 0.15, .pose = Pose::watch},
        PoseCase{.name = "barkWatches", .activity = Activity::bark, .t = 0.1, .pose = Pose::watch},
        PoseCase{.name = "barkBoops", .activity = Activity::bark, .t = 0.4, .pose = Pose::boop},
        PoseCase{.name = "knockEyesItUp",
                 .activity = Activity::knockGlass,
                 .t = 1.0,
                 .pose = Pose::watch},
        PoseCase{
            .name = "knockPats", .activity = Activity::knockGlass, .t = 2.0, .pose = Pose::boop},
        PoseCase{.name = "knockPleased",
                 .activity = Activity::knockGlass,
                 .t = 2.8,
                 .pose = Pose::caught}),
    test::caseName);

TEST(Activities, KnockPatsHarderAtTheEnd) {
    // Both ages catch the paw at the same 0.6 of its strength, so the jab is 7 times 0.6 = 4.2
    // early on and 16 times 0.6 = 9.6 shortly before the knock at 2.4.
    for (auto [t, strength] : {std::pair{1.325, 7.0}, {2.325, 16.0}}) {
        CatRig rig;
        Cat& cat = *rig.cat;
        cat.perform(Activity::knockPlant);
        CatRigAccess::stateHasLasted(cat, t);
        rig.stepStill(0);
        EXPECT_NEAR(cat.look().pawJab, strength * 0.6, 1e-9);
    }
}

} // namespace
} // namespace mewlark
