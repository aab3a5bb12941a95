#include "pet/Cat.h"

#include "pet/BehaviourTuning.h"
#include "pet/MotionTuning.h"

#include "platform/DebugLog.h"

namespace mewlark {

namespace {
// Room for every particle the pet makes in ordinary use, so the frame step does not allocate.
constexpr std::size_t particleReserve = 64;
} // namespace

Cat::Cat(PetPackRef pack, Settings& settings, Random& random, SoundSystem& sounds)
    : settings(settings), meowSound(loadSound(*pack, sounds)),
      nextRandomMeow(random.uniform(Meow::everyFrom, Meow::everyTo)), pack_(std::move(pack)),
      random_(random), sounds_(sounds) {
    particles.reserve(particleReserve);
}

void Cat::setPack(PetPackRef pack) {
    pack_ = std::move(pack);
    meowSound = loadSound(*pack_, sounds_);
}

double Cat::spd() const {
    double factor = settings.speed();
    if (moods_.hungry)
        factor *= Pace::hungry;
    if (moods_.tired)
        factor *= Pace::tired;
    if (gameMode_)
        factor *= Pace::game;
    return factor;
}

Point Cat::target(Point pointer) const {
    const double scale = s();
    // Beside a pointer on a panel, the pet rests just above the panel: far enough in that it
    // settles there, within arriving distance of the spot.
    return screens_.keptInWorkArea(
        {pointer.x - Pointer::standX * side * scale, pointer.y - Pointer::standY * scale}, pointer,
        Chase::arriveWithin * scale);
}

Point Cat::pawPoint() const {
    const double scale = s();
    return {pos.x + Pointer::standX * side * scale, pos.y + Pointer::standY * scale};
}

bool Cat::busy() const {
    return goal || state == CatState::eating || state == CatState::mischief;
}

void Cat::setMoods(const Moods& moods) {
    moods_ = moods;
}

void Cat::wearHat(bool on) {
    hat_ = on;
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

void Cat::wakeUp() {
    unpause();
    enter(CatState::waking, Rest::wakingTime);
}

void Cat::park() {
    parked_ = true;
}

void Cat::unpark() {
    parked_ = false;
    bounce(Joy::unparkedBounce);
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

void Cat::dropErrand() {
    if (!busy())
        return;
    cancelGoal();
    activity.reset();
    enter(CatState::watching, 0);
}

void Cat::summon(Point pointer) {
    teleport(pointer);
    enter(CatState::happy, Joy::summonedTime);
}

void Cat::pet() {
    meow();
    if (state == CatState::eating || state == CatState::mischief) {
        spawnHearts(Joy::busyPatHearts);
        return;
    }
    const bool wasParked = parked_;
    parked_ = false;
    if (state == CatState::sleeping && !paused_) {
        enter(CatState::waking, Rest::wakingTime);
        return;
    }
    if (paused_) {
        spawnHearts(Joy::pausedPatHearts);
        return;
    }
    if (wasParked) {
        spawnHearts(Joy::parkedPatHearts);
        bounce(Joy::parkedPatBounce);
        state = CatState::watching;
        stateTime = stateLimit = 0;
        return;
    }
    enter(CatState::happy, Joy::pettedTime);
}

void Cat::wake() {
    if (state == CatState::sleeping)
        enter(CatState::waking, Rest::calledWakingTime);
}

void Cat::go(Point to, bool run, std::function<void()> then) {
    wake();
    goal = to;
    goalRun = run;
    onArrive = std::move(then);
    if (state != CatState::waking && state != CatState::held)
        enter(run ? CatState::running : CatState::walking, 0);
}

void Cat::goAndDo(Point stand, bool run, double side, std::function<void()> deed) {
    go(stand, run, [this, side, deed = std::move(deed)] {
        facing = side;
        this->side = side;
        deed();
    });
}

void Cat::cancelGoal() {
    goal.reset();
    onArrive = nullptr;
}

void Cat::pickUp(Point at) {
    grabOffset = at - pos;
    vel = {};
    cancelGoal();
    activity.reset();
    state = CatState::held;
    stateTime = stateLimit = 0;
}

void Cat::drop() {
    park();
    bounce(Held::dropBounce);
    enter(paused_ ? CatState::sleeping : CatState::watching, 0);
}

void Cat::teleport(Point to) {
    cancelGoal();
    activity.reset();
    parked_ = false;
    mouse = to;
    side = facing;
    pos = target(to);
    vel = {};
    state = CatState::watching;
    stateTime = stateLimit = 0;
}

void Cat::shift(Vector moved) {
    pos += moved;
    if (goal)
        *goal += moved;
    mouse += moved;
    sleepMouse += moved;
    leapFrom += moved;
    leapTo += moved;
}

void Cat::setDown(Point at) {
    pos = at;
    vel = {};
}

void Cat::startEating() {
    activity = Activity::eat;
    vel = {};
    state = CatState::eating;
    stateTime = 0;
    stateLimit = Activities::eatingTime;
}

void Cat::perform(Activity deed) {
    activity = deed;
    activityEventFired = false;
    // A bark cut short by a pick-up or a teleport never reaches finishActivity; without this the
    // next bark would take its first bark number as already shown.
    barks = -1;
    vel = {};
    state = CatState::mischief;
    stateTime = 0;
    stateLimit = Activities::duration(deed);
}

void Cat::enter(CatState next, double limit) {
    state = next;
    stateTime = 0;
    stateLimit = limit;
    switch (next) {
    case CatState::happy:
        spawnHearts(Joy::hearts);
        break;
    case CatState::waking:
        bounce(Rest::wakingBounce);
        vel = {};
        break;
    case CatState::sleeping:
        sleepMouse = mouse;
        vel = {};
        dlog("asleep"); // the end-to-end tests wait for it rather than judge the pose's shape
        break;
    default:
        break;
    }
}

void Cat::bounce(double amount) {
    squashVel -= Body::kick * amount;
}

std::unique_ptr<Sound> Cat::loadSound(const PetPack& pack, SoundSystem& sounds) {
    if (!pack.soundURL)
        return nullptr;
    return sounds.open(*pack.soundURL);
}

} // namespace mewlark
