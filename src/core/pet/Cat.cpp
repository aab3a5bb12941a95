/*
 * Carries out the commands that steer the pet between frames. They overwrite a shared set of
 * fields: the behaviour state with its clock and limit, the goal with its arrival callback, the
 * deed and the velocity. enter() changes the state and adds its side effects, such as hearts or a
 * bounce, while pickUp(), teleport(), startEating() and perform() set the state directly. The
 * settings, random source and sound system are held by reference and must outlive the pet.
 */
#include "pet/Cat.h"

#include "pet/BehaviourTuning.h"
#include "pet/MotionTuning.h"

#include "platform/DebugLog.h"

#include <cmath>

namespace mewlark {

namespace {
// Room for every particle the pet makes in ordinary use, so the frame step does not allocate.
constexpr std::size_t particleReserve = 64;
} // namespace

// The parameter is already moved from when the sound loads, so this reads pack_, which is
// declared, and therefore initialised, before meowSound_.
Cat::Cat(PetPackRef pack, Settings& settings, Random& random, SoundSystem& sounds)
    : pack_(std::move(pack)), settings_(settings), random_(random), sounds_(sounds),
      nextRandomMeow_(random.uniform(tuning::Meow::everyFrom, tuning::Meow::everyTo)),
      meowSound_(loadSound(*pack_, sounds)) {
    look_.particles.reserve(particleReserve);
}

void Cat::setPack(PetPackRef pack) {
    pack_ = std::move(pack);
    meowSound_ = loadSound(*pack_, sounds_);
}

// The factors multiply: a hungry, tired pet in a game moves at 0.8 * 0.75 * 1.15 = 0.69 of the set
// speed.
double Cat::spd() const {
    double factor = settings_.speed();
    if (moods_.hungry)
        factor *= tuning::MoodPace::hungry;
    if (moods_.tired)
        factor *= tuning::MoodPace::tired;
    if (gameMode_)
        factor *= tuning::MoodPace::game;
    return factor;
}

// The reverse of pawPoint(): at size 2 and side 1, a pointer at (500, 400) puts the pet at (290,
// 276), whose paw is back at (500, 400), unless the work area moves the spot.
Point Cat::target(Point pointer) const {
    const double scale = s();
    // Beside a pointer on a panel, the pet rests just above the panel: far enough in that it
    // settles there, within arriving distance of the spot.
    return screens_.keptInWorkArea({pointer.x - tuning::Pointer::standX * side_ * scale,
                                    pointer.y - tuning::Pointer::standY * scale},
                                   pointer, tuning::Chase::arriveWithin * scale);
}

Point Cat::pawPoint() const {
    const double scale = s();
    return {pos_.x + tuning::Pointer::standX * side_ * scale,
            pos_.y + tuning::Pointer::standY * scale};
}

// A spring still swinging counts as moving, or a bounce would play out at a resting state's pace.
CatPace Cat::pace() const {
    if (goal_ || activity_ || std::abs(squashVel_) > tuning::Body::springAtRest)
        return CatPace::moving;
    return CatStates::allows(state_).pace;
}

bool Cat::busy() const {
    return goal_ || CatStates::allows(state_).busy;
}

void Cat::setMoods(const Moods& moods) {
    moods_ = moods;
}

void Cat::wearHat(bool on) {
    look_.hat = on;
}

void Cat::setScreens(ScreenArea screens) {
    screens_ = std::move(screens);
}

void Cat::listen(Listener listener) {
    listener_ = std::move(listener);
}

void Cat::pause() {
    paused_ = true;
}

void Cat::unpause() {
    paused_ = false;
}

// Unlike wake(), this enters waking from any state, not just from sleep.
void Cat::wakeUp() {
    unpause();
    enter(CatState::waking, tuning::Rest::wakingTime);
}

void Cat::park() {
    parked_ = true;
}

void Cat::unpark() {
    parked_ = false;
    bounce(tuning::Joy::unparkedBounce);
}

void Cat::startGame() {
    unpause();
    parked_ = false;
    dropErrand();
    wake();
    gameMode_ = true;
}

void Cat::endGame() {
    gameMode_ = false;
}

// Without the early return a free sleeper would jump to watching, and startGame() would find
// nobody to wake.
void Cat::dropErrand() {
    if (!busy())
        return;
    cancelGoal();
    activity_.reset();
    enter(CatState::watching, 0);
}

void Cat::summon(Point pointer) {
    // teleport() ends in watching, so the happy state has to come after it.
    teleport(pointer);
    enter(CatState::happy, tuning::Joy::summonedTime);
}

void Cat::pet() {
    meow();
    // The order of the cases matters: a busy state keeps the pet parked, while each later case
    // frees it, even the paused one that only gives hearts.
    if (CatStates::allows(state_).busy) {
        spawnHearts(tuning::Joy::busyPatHearts);
        return;
    }
    const bool wasParked = parked_;
    parked_ = false;
    if (state_ == CatState::sleeping && !paused_) {
        enter(CatState::waking, tuning::Rest::wakingTime);
        return;
    }
    if (paused_) {
        spawnHearts(tuning::Joy::pausedPatHearts);
        return;
    }
    if (wasParked) {
        spawnHearts(tuning::Joy::parkedPatHearts);
        bounce(tuning::Joy::parkedPatBounce);
        state_ = CatState::watching;
        stateTime_ = stateLimit_ = 0;
        return;
    }
    enter(CatState::happy, tuning::Joy::pettedTime);
}

void Cat::wake() {
    if (state_ == CatState::sleeping)
        enter(CatState::waking, tuning::Rest::calledWakingTime);
}

// Replaces an earlier goal and its callback without calling it. A waking or held pet only stores
// the goal and keeps its state, so the wake-up hop is not cut short.
void Cat::go(Point to, bool run, std::function<void()> then) {
    wake();
    goal_ = to;
    goalRun_ = run;
    onArrive_ = std::move(then);
    if (state_ != CatState::waking && state_ != CatState::held)
        enter(run ? CatState::running : CatState::walking, 0);
}

void Cat::goAndDo(Point stand, bool run, double side, std::function<void()> deed) {
    // Turning and deed both wait in the arrival callback, so cancelGoal() on the way drops them
    // together.
    go(stand, run, [this, side, deed = std::move(deed)] {
        face(side);
        deed();
    });
}

void Cat::face(double side) {
    look_.facing = side_ = side;
}

void Cat::cancelGoal() {
    goal_.reset();
    onArrive_ = nullptr;
}

void Cat::pickUp(Point at) {
    // Measured from the feet, so the holding point minus this offset gives the feet again.
    grabOffset_ = at - pos_;
    vel_ = {};
    cancelGoal();
    activity_.reset();
    state_ = CatState::held;
    stateTime_ = stateLimit_ = 0;
}

void Cat::drop() {
    park();
    bounce(tuning::Held::dropBounce);
    // Going through enter() also notes the pointer's place for a paused pet that falls asleep.
    enter(paused_ ? CatState::sleeping : CatState::watching, 0);
}

void Cat::teleport(Point to) {
    cancelGoal();
    activity_.reset();
    parked_ = false;
    mouse_ = to;
    // Must come before target(), which uses side_ to choose the side of the point.
    side_ = look_.facing;
    pos_ = target(to);
    vel_ = {};
    state_ = CatState::watching;
    stateTime_ = stateLimit_ = 0;
}

// Moves every stored position; velocities and grabOffset_ are differences and stay valid. A new
// field that holds a position belongs here too.
void Cat::shift(Vector moved) {
    pos_ += moved;
    if (goal_)
        *goal_ += moved;
    mouse_ += moved;
    sleepMouse_ += moved;
    flight_.from += moved;
    flight_.to += moved;
}

void Cat::setDown(Point at) {
    pos_ = at;
    vel_ = {};
}

void Cat::startEating() {
    activity_ = Activity::eat;
    vel_ = {};
    state_ = CatState::eating;
    stateTime_ = 0;
    stateLimit_ = Activities::eatingTime;
}

void Cat::perform(Activity deed) {
    activity_ = deed;
    // Each deed has its own moment to tell, whatever the last one told.
    activityEventFired_ = false;
    // A bark cut short by a pick-up or a teleport never reaches finishActivity; without this the
    // next bark would take its first bark number as already shown.
    barks_ = -1;
    vel_ = {};
    state_ = CatState::mischief;
    stateTime_ = 0;
    stateLimit_ = Activities::duration(deed);
}

// Entering the current state again restarts its clock and repeats its effects, such as another
// burst of hearts.
void Cat::enter(CatState next, double limit) {
    state_ = next;
    stateTime_ = 0;
    stateLimit_ = limit;
    switch (next) {
    case CatState::happy:
        spawnHearts(tuning::Joy::hearts);
        break;
    case CatState::waking:
        bounce(tuning::Rest::wakingBounce);
        vel_ = {};
        break;
    case CatState::sleeping:
        sleepMouse_ = mouse_;
        vel_ = {};
        dlog("asleep"); // the end-to-end tests wait for it rather than judge the look_.pose's shape
        break;
    default:
        break;
    }
}

// Adds to the spring's speed instead of setting it, so bounces in quick succession build up.
void Cat::bounce(double amount) {
    squashVel_ -= tuning::Body::kick * amount;
}

// Null for a pack without a sound, so meowSound_ may be null.
std::unique_ptr<Sound> Cat::loadSound(const PetPack& pack, SoundSystem& sounds) {
    if (!pack.soundURL)
        return nullptr;
    return sounds.open(*pack.soundURL);
}

} // namespace mewlark
