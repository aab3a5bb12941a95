/*
 * Tests the short-lived texts a pet gives off: hearts, bubbles, spoken words, sleep letters, dust
 * and crumbs. Each test builds its own CatRig, which holds the cat, its settings, a sound log and
 * a scripted random source, then triggers an effect and reads the result from the particle list in
 * the cat's look. Hearts, bubbles and meows are in the list as soon as the call returns, while
 * dust, crumbs and sleep letters are looked for after a frame. Expected offsets are mostly a base
 * figure times the pet's size, which is 0.6 where a test sets none.
 */
#include "CaseName.h"
#include "CatRig.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using test::CatRig;
using test::CatRigAccess;
using test::PackOptions;

// The hearts enter the list together, and a negative age is the time a heart still has to wait:
// heart 3 starts at age -0.36, so it begins to move 0.36 s later.
TEST(CatParticles, HeartsStartOneAfterAnotherAndEachLivesItsOwnSpan) {
    CatRig rig;
    Cat& cat = *rig.cat;
    // The script must be in place before spawnHearts draws from it. It covers the first heart
    // alone, which is why exact size and speed are checked below for particle 0 and not in the
    // loop.
    rig.random.script = {0.5, 0.5, 0.5, 0.0}; // offset, drift x, drift y, size of the first
    cat.spawnHearts(5);
    ASSERT_EQ(cat.look().particles.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Particle& heart = cat.look().particles[i];
        EXPECT_EQ(heart.text, "♥");
        EXPECT_DOUBLE_EQ(heart.age, -0.12 * i);
        EXPECT_DOUBLE_EQ(heart.life, 1.3);
        // Each heart starts 4 points above the one before it: the first at 90, the fifth at 106.
        EXPECT_DOUBLE_EQ(heart.offset.y, 150 * 0.6 + 4 * i);
        EXPECT_EQ(heart.color, (Color{1, 0.42, 0.62}));
    }
    // A size draw of 0.0 leaves the base of 16, giving 11.2. Hearts are thus not held to the 15
    // points that bubbles and words have at this pet size.
    EXPECT_DOUBLE_EQ(cat.look().particles[0].size, 16 * 0.7);
    EXPECT_DOUBLE_EQ(cat.look().particles[0].vel.dy, 57.5);

    cat.pickUp(cat.pos()); // a state that makes no particles of its own
    // A copy, because the step may change the list's own entry. This heart is at age -0.12, and
    // 0.1 s takes it to -0.02, still short of its start.
    const Point waiting = cat.look().particles[1].offset;
    rig.stepStill(0.1);
    EXPECT_EQ(cat.look().particles[1].offset, waiting); // not started yet: does not move
    rig.runFrames(125, 0.01);                           // 1.35 s
    // At 1.35 s the first heart is past its life of 1.3, while the second has an age of 1.35 -
    // 0.12 = 1.23 and stays.
    ASSERT_EQ(cat.look().particles.size(), 4u);         // the first heart is gone
    rig.runFrames(48, 0.01);                            // 1.83 s: the last heart ends at 1.78 s
    EXPECT_TRUE(cat.look().particles.empty());
}

// One bubble to check. The offset and font size are final values with the pet's size already
// worked in: 96 is 160 x 0.6 and 192 is 160 x 1.2.
struct MakerCase {
    const char* name;
    double size;
    double facing;
    Point offset;
    Vector vel;
    double life;
    double fontSize;
};

class PetBubbleMaker : public testing::TestWithParam<MakerCase> {};

TEST_P(PetBubbleMaker, PlacesTheBubbleOnTheFacingSide) {
    const auto& c = GetParam();
    CatRig rig;
    rig.settings.setSize(c.size);
    Cat& cat = *rig.cat;
    cat.face(c.facing);
    cat.bubble("+1");
    // This has to be an ASSERT, which ends the test on failure; an EXPECT would carry on and index
    // into an empty list.
    ASSERT_EQ(cat.look().particles.size(), 1u);
    const Particle& p = cat.look().particles[0];
    EXPECT_EQ(p.text, "+1");
    EXPECT_DOUBLE_EQ(p.offset.x, c.offset.x);
    EXPECT_DOUBLE_EQ(p.offset.y, c.offset.y);
    EXPECT_EQ(p.vel, c.vel);
    EXPECT_DOUBLE_EQ(p.life, c.life);
    EXPECT_DOUBLE_EQ(p.size, c.fontSize);
    EXPECT_EQ(p.color, Color::grey(0.2));
}

// Scaling alone would make the first row's font 15 x 0.6 = 9, yet 15 is expected, so small pets
// keep a readable text. The second row does scale: 15 x 1.2 = 18.
INSTANTIATE_TEST_SUITE_P(CatParticles, PetBubbleMaker,
                         testing::Values(MakerCase{.name = "defaultSizeStaysLegible",
                                                   .size = 0.6,
                                                   .facing = 1,
                                                   .offset = {18, 96},
                                                   .vel = {0, 14},
                                                   .life = 2.4,
                                                   .fontSize = 15},
                                         MakerCase{.name = "largeFacingLeft",
                                                   .size = 1.2,
                                                   .facing = -1,
                                                   .offset = {-36, 192},
                                                   .vel = {0, 14},
                                                   .life = 2.4,
                                                   .fontSize = 18}),
                         test::caseName);

// What the player sees at the end of a laser game, and when petting a large pet: each text
// clear of the ones that came before it.
struct StackCase {
    const char* name;
    double size;
    std::vector<std::string> said; // "mew" meows, anything else is a bubble
};

class PetSpeech : public testing::TestWithParam<StackCase> {};

TEST_P(PetSpeech, ComingWhileOtherSpeechShowsGoesAboveIt) {
    const auto& c = GetParam();
    CatRig rig;
    rig.settings.setSize(c.size);
    Cat& cat = *rig.cat;
    // Each round speaks, adds hearts that must not count as speech, and lets three frames pass, so
    // a later text meets earlier ones that are already moving. Three rounds take 9 frames, far
    // less than a bubble's life of 2.4 s.
    for (const std::string& text : c.said) {
        if (text == "mew")
            cat.meow();
        else
            cat.bubble(text);
        cat.spawnHearts(2);
        rig.runFrames(3);
    }
    // The pointers lead into the cat's own particle list. They hold because no frame runs and no
    // particle is added after this point. The list's order is taken as the order of speaking.
    std::vector<const Particle*> speech;
    for (const Particle& p : cat.look().particles)
        if (p.text != "♥")
            speech.push_back(&p);
    ASSERT_EQ(speech.size(), c.said.size());
    for (std::size_t i = 1; i < speech.size(); ++i) {
        const Particle& below = *speech[i - 1];
        const Particle& above = *speech[i];
        // A text reaches up from its offset by its full size and down by a quarter of it. Two
        // texts of size 15 therefore need offsets at least 15 + 3.75 = 18.75 apart.
        EXPECT_GE(above.offset.y - 0.25 * above.size, below.offset.y + below.size)
            << above.text << " over " << below.text;
        // A lone bubble rises at 14 and a mew at 22, so a bubble that follows a mew must rise at
        // 22 or more to stay clear of it.
        EXPECT_GE(above.vel.dy, below.vel.dy) << "the lower one would catch it up";
    }
}

INSTANTIATE_TEST_SUITE_P(
    CatParticles, PetSpeech,
    testing::Values(StackCase{.name = "gameOver", .size = 0.6, .said = {"+83 pts!", "+2"}},
                    StackCase{.name = "pettingALargePet", .size = 2, .said = {"mew", "+1"}},
                    StackCase{.name = "threeAtOnce", .size = 1.2, .said = {"+1", "mew", "nom!"}}),
    test::caseName);

TEST(CatParticles, ALoneBubbleKeepsItsPlaceAndASpentOneMakesRoom) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.face(1);
    cat.bubble("+1");
    EXPECT_DOUBLE_EQ(cat.look().particles.back().offset.y, 160 * 0.6);
    cat.spawnHearts(3);
    cat.bubble("nom!");
    // The first bubble starts at 96 and is 15 high, so the second has to start above 111.
    EXPECT_GT(cat.look().particles.back().offset.y, 160 * 0.6 + 15);
    // 150 frames are 2.5 s, just beyond a bubble's life of 2.4 s.
    rig.runFrames(int(2.5 * 60)); // both bubbles spent; hearts are no speech
    ASSERT_TRUE(std::ranges::none_of(cat.look().particles, &Particle::speech));
    // Fresh hearts are needed here, as the earlier three had ended by 0.24 + 1.3 = 1.54 s. With
    // live hearts in the list the next bubble must still start at its usual height.
    cat.spawnHearts(3);
    cat.bubble("+1");
    EXPECT_DOUBLE_EQ(cat.look().particles.back().offset.y, 160 * 0.6);
}

struct MeowCase {
    const char* name;
    // Without a species the word is "mew". The match is case-sensitive: "dog" says "woof", but
    // "Dog" falls back to "mew".
    std::optional<std::string> species;
    bool soundOn;
    bool withSound;
    // Whether opening the sound succeeds. False together with withSound is a pack that has a sound
    // which cannot be opened, and the cat must then be as silent as with no sound at all.
    bool opens;
    const char* word; // nullptr: silent
};

class PetMeow : public testing::TestWithParam<MeowCase> {};

TEST_P(PetMeow, PlaysAndSaysItsWordOnlyWithASoundSwitchedOn) {
    const auto& c = GetParam();
    PackOptions options;
    options.species = c.species;
    options.withSound = c.withSound;
    // The pack options go in at construction and so are filled in first. The sound switch is set
    // afterwards and has to take effect on a cat that already exists.
    CatRig rig(options, c.opens);
    rig.settings.setSound(c.soundOn);
    Cat& cat = *rig.cat;
    cat.face(-1);
    cat.meow();
    // Word and sound go together: a silent row must show no text and log no play. It returns early
    // because the checks below read particle 0.
    if (!c.word) {
        EXPECT_TRUE(cat.look().particles.empty());
        EXPECT_EQ(rig.sounds.log.plays, 0);
        return;
    }
    ASSERT_EQ(cat.look().particles.size(), 1u);
    const Particle& word = cat.look().particles[0];
    EXPECT_EQ(word.text, c.word);
    // Facing left puts the word at -25 x 0.6 = -15, and its drift of -10 carries it farther to
    // that side as it rises.
    EXPECT_DOUBLE_EQ(word.offset.x, -25 * 0.6);
    EXPECT_DOUBLE_EQ(word.offset.y, 165 * 0.6);
    EXPECT_EQ(word.vel, (Vector{-10, 22}));
    EXPECT_DOUBLE_EQ(word.size, 15) << "13 x 0.8 would not read";
    // The stop is logged even for the first meow, when no earlier one is playing.
    EXPECT_EQ(rig.sounds.log.stops, 1); // restarted, never layered
    EXPECT_EQ(rig.sounds.log.plays, 1);
    EXPECT_DOUBLE_EQ(rig.sounds.log.volume, 0.8);
}

INSTANTIATE_TEST_SUITE_P(CatParticles, PetMeow,
                         testing::Values(MeowCase{.name = "cat",
                                                  .species = std::nullopt,
                                                  .soundOn = true,
                                                  .withSound = true,
                                                  .opens = true,
                                                  .word = "mew"},
                                         MeowCase{.name = "dog",
                                                  .species = "dog",
                                                  .soundOn = true,
                                                  .withSound = true,
                                                  .opens = true,
                                                  .word = "woof"},
                                         MeowCase{.name = "capitalDogStillMews",
                                                  .species = "Dog",
                                                  .soundOn = true,
                                                  .withSound = true,
                                                  .opens = true,
                                                  .word = "mew"},
                                         MeowCase{.name = "soundOff",
                                                  .species = "dog",
                                                  .soundOn = false,
                                                  .withSound = true,
                                                  .opens = true,
                                                  .word = nullptr},
                                         MeowCase{.name = "noSoundFile",
                                                  .species = std::nullopt,
                                                  .soundOn = true,
                                                  .withSound = false,
                                                  .opens = true,
                                                  .word = nullptr},
                                         MeowCase{.name = "brokenSoundFile",
                                                  .species = std::nullopt,
                                                  .soundOn = true,
                                                  .withSound = true,
                                                  .opens = false,
                                                  .word = nullptr}),
                         test::caseName);

// Above the floor sizes the words, hearts and letters grow with the pet; the pet faces left.
struct LargeCase {
    const char* name;
    // Takes the whole rig, not just the cat, because the bark row also changes the settings.
    std::function<void(CatRig&)> make; // on a frame of no length, so nothing has moved yet
    const char* text;
    Point offset;
    double fontSize;
};

class PetParticleAtLargeSize : public testing::TestWithParam<LargeCase> {};

TEST_P(PetParticleAtLargeSize, StartsFartherOutAndLarger) {
    const auto& c = GetParam();
    CatRig rig;
    rig.settings.setSize(1.2);
    rig.cat->face(-1);
    c.make(rig);
    // The sleep letter needs a frame to appear. A length of 0 keeps every start offset exact,
    // where a real frame would add some drift.
    rig.stepStill(0);
    // Looked up by text, so a row does not depend on its particle's place in the list. The
    // iterator must be checked against end() before it is read.
    const auto it =
        std::ranges::find(rig.cat->look().particles, std::string(c.text), &Particle::text);
    ASSERT_NE(it, rig.cat->look().particles.end());
    EXPECT_DOUBLE_EQ(it->offset.x, c.offset.x);
    EXPECT_DOUBLE_EQ(it->offset.y, c.offset.y);
    EXPECT_DOUBLE_EQ(it->size, c.fontSize);
}

// At 1.2 the mew's font is 13 x 1.2 = 15.6, just above the 15 it has at size 0.6. The sleep letter
// stays at +36 although the pet faces left, while the mew and the bark's word move to the left
// side.
INSTANTIATE_TEST_SUITE_P(
    CatParticles, PetParticleAtLargeSize,
    testing::Values(LargeCase{.name = "mew",
                              .make = [](CatRig& rig) { rig.cat->meow(); },
                              .text = "mew",
                              .offset = {-25 * 1.2, 165 * 1.2},
                              .fontSize = 13 * 1.2},
                    LargeCase{.name = "heart",
                              .make = [](CatRig& rig) { rig.cat->spawnHearts(1); },
                              .text = "♥",
                              .offset = {0, 150 * 1.2},
                              .fontSize = 20 * 1.2},
                    LargeCase{.name = "sleepLetter",
                              .make = [](CatRig& rig) { rig.cat->enter(CatState::sleeping, 0); },
                              .text = "z",
                              .offset = {30 * 1.2, 85 * 1.2},
                              .fontSize = 15 * 1.2},
                    // Silent, so that no spoken "woof" stacks the bark's word above it.
                    LargeCase{.name = "woof",
                              .make =
                                  [](CatRig& rig) {
                                      rig.settings.setSound(false);
                                      rig.cat->perform(Activity::bark);
                                  },
                              .text = "WOOF!",
                              .offset = {-60 * 1.2, 150 * 1.2},
                              .fontSize = 16 * 1.2}),
    test::caseName);

// Petting gives its five hearts whether or not there is sound; the word alone depends on the
// switch.
TEST(CatParticles, SoundOffPettingShowsHeartsButNoWord) {
    CatRig rig;
    rig.settings.setSound(false);
    rig.cat->pet();
    EXPECT_EQ(rig.countText("♥"), 5);
    EXPECT_EQ(rig.countText("mew"), 0);
}

TEST(CatParticles, ReplacingThePackReloadsTheSound) {
    CatRig rig;
    PackOptions silent;
    silent.withSound = false;
    rig.cat->setPack(test::memoryPack(silent));
    rig.cat->meow();
    // Silence here shows that the first pack's sound is dropped with its pack and not kept for the
    // next one.
    EXPECT_TRUE(rig.cat->look().particles.empty());
    rig.cat->setPack(test::memoryPack());
    rig.cat->meow();
    EXPECT_EQ(rig.countText("mew"), 1);
    // One opening belongs to the pack the rig starts with and one to the last pack. The silent
    // pack in between adds none.
    EXPECT_EQ(rig.sounds.log.opened.size(), 2u);
}

TEST(CatParticles, SleepLettersComeEveryOnePointOneSeconds) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.enter(CatState::sleeping, 0);
    rig.stepStill();
    EXPECT_EQ(rig.countText("z"), 1); // the first on the first sleeping frame
    rig.runFrames(64);                // 1.083 s
    EXPECT_EQ(rig.countText("z"), 1);
    // 67 frames make 1.117 s, just past the interval, while the 65 before fell just short of it.
    // The two checks pin the interval to within two frames.
    rig.runFrames(2);
    EXPECT_EQ(rig.countText("z"), 2);
}

// Fills the list with hearts, which outlive the frame.
void crowd(Cat& cat, int n) {
    // Hearts that are still waiting count towards the list's length too: the 40th starts at age
    // -4.68.
    cat.spawnHearts(n);
}

struct LimitCase {
    const char* name;
    int before;
    bool eating;
    int after;
};

class PetParticleLimit : public testing::TestWithParam<LimitCase> {};

// The limits count the whole list and not one kind of particle: 40 hearts keep dust out, and 30
// keep crumbs out although dust would still be let in. Below the limit, one frame adds a single
// particle.
TEST_P(PetParticleLimit, DustStopsAt40AndCrumbsAt30) {
    const auto& c = GetParam();
    CatRig rig;
    Cat& cat = *rig.cat;
    crowd(cat, c.before);
    if (c.eating)
        cat.startEating();
    else
        cat.perform(Activity::dig);
    rig.stepStill();
    EXPECT_EQ(int(cat.look().particles.size()), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    CatParticles, PetParticleLimit,
    testing::Values(LimitCase{.name = "dustBelowLimit", .before = 39, .eating = false, .after = 40},
                    LimitCase{.name = "dustAtLimit", .before = 40, .eating = false, .after = 40},
                    LimitCase{.name = "crumbBelowLimit", .before = 29, .eating = true, .after = 30},
                    LimitCase{.name = "crumbAtLimit", .before = 30, .eating = true, .after = 30}),
    test::caseName);

// Facing right, the dust starts at -30 x 0.6 = -18 and moves on at -20, away from the side the pet
// faces. The frame has no length, so the start offset is seen unmoved.
TEST(CatParticles, DustFliesBehindThePet) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.face(1);
    rig.random.script = {0.0, 0.0, 0.0, 0.0};
    cat.perform(Activity::dig);
    rig.stepStill(0);
    ASSERT_EQ(cat.look().particles.size(), 1u);
    const Particle& dust = cat.look().particles[0];
    EXPECT_EQ(dust.text, "•");
    EXPECT_DOUBLE_EQ(dust.offset.x, -30 * 0.6);
    EXPECT_DOUBLE_EQ(dust.offset.y, 5 * 0.6);
    EXPECT_EQ(dust.vel, (Vector{-20, 20}));
    EXPECT_EQ(dust.color, (Color{0.6, 0.45, 0.3}));
}

// Facing left, the crumb lies at -80 x 0.6 = -48, on the side the pet faces, unlike dust. The
// velocity is compared exactly, since whole numbers leave no rounding to allow for.
TEST(CatParticles, CrumbsDriftInWholeNumbers) {
    CatRig rig;
    Cat& cat = *rig.cat;
    cat.face(-1);
    rig.random.script = {1.0, 0.0, 1.0};
    cat.startEating();
    rig.stepStill(0);
    ASSERT_EQ(cat.look().particles.size(), 1u);
    const Particle& crumb = cat.look().particles[0];
    EXPECT_EQ(crumb.text, "·");
    EXPECT_DOUBLE_EQ(crumb.offset.x, -80 * 0.6);
    EXPECT_EQ(crumb.vel, (Vector{-20, 30}));
    EXPECT_DOUBLE_EQ(crumb.life, 0.6);
    EXPECT_DOUBLE_EQ(crumb.size, 18);
}

} // namespace
} // namespace mewlark
