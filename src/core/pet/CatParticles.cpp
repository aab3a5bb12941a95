/*
 * Creates the short texts that float around the pet and ages them until they vanish. Hearts, dust,
 * crumbs and sleep letters go straight into look_.particles through add, while spoken words go
 * through SpeechStack::say on the same list. Offsets are measured from the pet's feet and mostly
 * mirrored by look_.facing. The countdowns decide when the pet speaks unprompted, and
 * stepParticles moves every particle and drops the expired ones.
 */
#include "pet/BehaviourTuning.h"
#include "pet/Cat.h"
#include "pet/SpeechStack.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

namespace {
constexpr Color heartColour{1, 0.42, 0.62};
constexpr Color letterColour = Color::grey(0.25);
constexpr Color wordColour = Color::grey(0.2);
constexpr Color crumbColour{0.55, 0.33, 0.15};
constexpr Color woofColour{0.75, 0.2, 0.15};

// The list stays short: dust thins out and crumbs stop once it is this full.
constexpr std::size_t dustLimit = 40;
// Lower than dustLimit, and both count the whole list, hearts and words included: with 35
// particles dust still appears but crumbs do not.
constexpr std::size_t crumbLimit = 30;

// Each kind's start (offset from the pet's feet, scaled), drift in points per second, life in
// seconds and text size; a kind with a smallestScale shrinks its text with the pet only down to it.
namespace Hearts {
constexpr double spread = 40;
constexpr double height = 150;
constexpr int stack = 4; // each heart a little above the last
constexpr double drift = 18;
constexpr double riseFrom = 40;
constexpr double riseTo = 75;
constexpr double life = 1.3;
constexpr double sizeFrom = 16;
constexpr double sizeTo = 24;
constexpr double smallestScale = 0.7;
constexpr double stagger = 0.12; // seconds between hearts
} // namespace Hearts

namespace Bubble {
constexpr double x = 30;
constexpr double y = 160;
constexpr double rise = 14;
constexpr double life = 2.4;
constexpr double size = 15;
constexpr double smallestScale = 0.8;
} // namespace Bubble

namespace Mew {
constexpr double x = 25;
constexpr double y = 165;
constexpr double drift = 10;
constexpr double rise = 22;
constexpr double life = 1.2;
constexpr double size = 13;
constexpr double smallestScale = 0.8;
} // namespace Mew

namespace Dust {
constexpr double xFrom = 30;
constexpr double xTo = 70;
constexpr double yFrom = 5;
constexpr double yTo = 20;
constexpr double driftFrom = 20;
constexpr double driftTo = 80;
constexpr double riseFrom = 20;
constexpr double riseTo = 70;
constexpr double life = 0.5;
constexpr double size = 10;
} // namespace Dust

namespace Crumbs {
constexpr double xFrom = 50;
constexpr double xTo = 80;
constexpr double y = 30;
// Whole numbers, because crumb draws them with uniformInt.
constexpr int drift = 20;
constexpr int riseFrom = 10;
constexpr int riseTo = 30;
constexpr double life = 0.6;
constexpr double size = 18;
} // namespace Crumbs

namespace Woof {
constexpr double x = 60;
constexpr double y = 150;
constexpr double drift = 40;
constexpr double rise = 30;
constexpr double life = 0.9;
constexpr double size = 16;
constexpr double smallestScale = 0.8;
} // namespace Woof

// The sleeping pet's letters rise behind its head, one every so often.
namespace Letters {
constexpr double every = 1.1;
constexpr double x = 30;
constexpr double y = 85;
constexpr double drift = 14;
constexpr double rise = 30;
constexpr double life = 2.2;
constexpr double size = 15;
constexpr double smallestScale = 0.7;
} // namespace Letters

// Every particle sways a little as it rises.
constexpr double sway = 0.3;
// The nudges add up: at 60 frames a second, 0.3 * 60 / 5 = 3.6, and the swing reaches twice that,
// about 7 points to one side. swayReach in CatPicture.cpp has to cover it, so check it when
// changing either constant.
constexpr double swayRate = 5;
} // namespace

// The particle's fields are filled by position with age before life and size, unlike the
// parameters here. A negative age delays the start.
void Cat::add(std::string_view text, Color colour, Point offset, Vector velocity, double life,
              double size, double age) {
    look_.particles.push_back({std::string(text), colour, offset, velocity, age, life, size});
}

void Cat::spawnHearts(int n) {
    const double scale = s();
    for (int i = 0; i < n; ++i) {
        const double x = random_.uniform(-Hearts::spread, Hearts::spread) * scale;
        const double dx = random_.uniform(-Hearts::drift, Hearts::drift);
        const double dy = random_.uniform(Hearts::riseFrom, Hearts::riseTo);
        const double size = random_.uniform(Hearts::sizeFrom, Hearts::sizeTo) *
                            std::max(scale, Hearts::smallestScale);
        // Heart i starts at age -0.12 * i, so the fourth waits 0.36 seconds. Until its age passes
        // zero it neither moves nor is painted, though it already counts towards the dust and
        // crumb limits.
        add("♥", heartColour, {x, Hearts::height * scale + Hearts::stack * i}, {dx, dy},
            Hearts::life, size, -Hearts::stagger * i);
    }
}

void Cat::bubble(std::string_view text) {
    const double scale = s();
    SpeechStack::say(look_.particles, {std::string(text),
                                       wordColour,
                                       {Bubble::x * look_.facing * scale, Bubble::y * scale},
                                       {0, Bubble::rise},
                                       0,
                                       Bubble::life,
                                       Bubble::size * std::max(scale, Bubble::smallestScale)});
}

// With sound switched off or no sound to play, the word is not shown either.
void Cat::meow() {
    if (!settings_.sound() || !meowSound_)
        return;
    // Stopped first, so a mew that is still playing starts over.
    meowSound_->stop();
    meowSound_->setVolume(tuning::Meow::volume);
    meowSound_->playFromStart();
    // Case-sensitive, unlike PetPack::isDog: a pack whose species is "Dog" still mews.
    const bool woofs = pack_->info.species && *pack_->info.species == "dog";
    const double scale = s();
    SpeechStack::say(look_.particles, {woofs ? "woof" : "mew",
                                       wordColour,
                                       {Mew::x * look_.facing * scale, Mew::y * scale},
                                       {Mew::drift * look_.facing, Mew::rise},
                                       0,
                                       Mew::life,
                                       Mew::size * std::max(scale, Mew::smallestScale)});
}

void Cat::dust(Color colour, bool behind) {
    if (look_.particles.size() >= dustLimit)
        return;
    const double scale = s();
    // One sign turns both the start and the drift, so dust always flies away from the pet. Facing
    // right with behind set, c is -1: it starts 30 to 70 scaled points to the left and drifts
    // further left.
    const double c = behind ? -look_.facing : look_.facing;
    const double x = c * random_.uniform(Dust::xFrom, Dust::xTo) * scale;
    const double y = random_.uniform(Dust::yFrom, Dust::yTo) * scale;
    const double dx = c * random_.uniform(Dust::driftFrom, Dust::driftTo);
    const double dy = random_.uniform(Dust::riseFrom, Dust::riseTo);
    add("•", colour, {x, y}, {dx, dy}, Dust::life, Dust::size);
}

void Cat::crumb() {
    if (look_.particles.size() >= crumbLimit)
        return;
    const double scale = s();
    const double x = look_.facing * random_.uniform(Crumbs::xFrom, Crumbs::xTo) * scale;
    const double dx = random_.uniformInt(-Crumbs::drift, Crumbs::drift);
    const double dy = random_.uniformInt(Crumbs::riseFrom, Crumbs::riseTo);
    add("·", crumbColour, {x, Crumbs::y * scale}, {dx, dy}, Crumbs::life, Crumbs::size);
}

// Shows the word only and plays nothing, so it appears even with sound off; the bark activity
// calls meow for the sound on its first bark.
void Cat::woof() {
    const double scale = s();
    SpeechStack::say(look_.particles, {"WOOF!",
                                       woofColour,
                                       {Woof::x * look_.facing * scale, Woof::y * scale},
                                       {Woof::drift * look_.facing, Woof::rise},
                                       0,
                                       Woof::life,
                                       Woof::size * std::max(scale, Woof::smallestScale)});
}

// Adds at most one letter per call, however long the frame. The timer is set afresh rather than
// topped up, so any overshoot is dropped.
void Cat::sleepLetters(double dt) {
    zTimer_ -= dt;
    if (zTimer_ > 0)
        return;
    zTimer_ = Letters::every;
    const double scale = s();
    // The minus signs put the letter behind the head and send it backwards. At scale 0.5 the size
    // is 15 * 0.7 = 10.5 before the smallestLegibleText floor applies.
    add("z", letterColour, {-Letters::x * look_.facing * scale, Letters::y * scale},
        {-Letters::drift * look_.facing, Letters::rise}, Letters::life,
        std::max(Letters::size * std::max(scale, Letters::smallestScale), smallestLegibleText));
}

// In a state that does not allow mewing the countdown pauses and later resumes with the time it
// had left.
void Cat::randomMeowCountdown(double dt) {
    if (!CatStates::allows(state_).mewsOnItsOwn)
        return;
    nextRandomMeow_ -= dt;
    if (nextRandomMeow_ <= 0) {
        // Drawn anew before meow, so the wait restarts even when meow stays silent.
        nextRandomMeow_ = random_.uniform(tuning::Meow::everyFrom, tuning::Meow::everyTo);
        meow();
    }
}

// Runs only while the pet rests with no game or goal and at least one mood is low; otherwise the
// remaining wait is kept.
void Cat::moodBubbleCountdown(double dt) {
    if (gameMode_ || goal_ || !CatStates::allows(state_).resting)
        return;
    if (!moods_.hungry && !moods_.sad && !moods_.tired)
        return;
    moodBubbleIn_ -= dt;
    if (moodBubbleIn_ <= 0) {
        moodBubbleIn_ = random_.uniform(tuning::Mood::bubbleFrom, tuning::Mood::bubbleTo);
        // Hunger wins over tiredness and tiredness over sadness: a pet both sad and tired yawns.
        bubble(moods_.hungry ? "🍗?" : moods_.tired ? "yawn…" : "…");
    }
}

// Age advances even before the start, which is how a delayed heart comes due; movement waits until
// the age is above zero.
void Cat::stepParticles(double dt) {
    for (Particle& particle : look_.particles) {
        particle.age += dt;
        if (particle.age > 0) {
            // The wobble is a per-frame nudge, deliberately not scaled by dt.
            particle.offset.x += particle.vel.dx * dt + sway * std::sin(swayRate * particle.age);
            particle.offset.y += particle.vel.dy * dt;
        }
    }
    // Removal waits until after the loop, since erasing inside it would invalidate the iteration.
    // Life counts from age zero, so the fourth heart of a burst goes about 0.36 + 1.3 = 1.66
    // seconds after spawning.
    std::erase_if(look_.particles,
                  [](const Particle& particle) { return particle.age > particle.life; });
}

} // namespace mewlark
