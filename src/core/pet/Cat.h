#pragma once

#include "geometry/Geometry.h"
#include "geometry/ScreenArea.h"
#include "packs/PetPack.h"
#include "pet/Activity.h"
#include "pet/BehaviourTuning.h"
#include "pet/CatLook.h"
#include "pet/CatState.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Sound.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace mewlark {

namespace test {
struct CatRigAccess;
}

// The simulated pet: its behaviour state, body animation, particles, sound and activities.
// The shell calls update() once a frame; everything else steers it through the commands below.
class Cat {
  public:
    Cat(PetPackRef pack, Settings& settings, Random& random, SoundSystem& sounds);

    // The pet being shown. Replacing it goes through setPack so the sound follows the pack.
    const PetPackRef& pack() const { return pack_; }
    void setPack(PetPackRef pack);

    // What the care game tells the pet of its needs.
    struct Moods {
        bool hungry = false;
        bool sad = false;
        bool tired = false;
        friend bool operator==(const Moods&, const Moods&) = default;
    };

    // Told to the duties that steer the pet.
    struct Listener {
        std::function<void()> onCatch{};                 // a pounce or a boop caught the pointer
        std::function<void(Activity)> onActivityEvent{}; // a deed's moment: the props change
        std::function<void(Activity)> onActivityEnd{};   // not for one cut short by a command
    };

    // Derived values, recomputed at every use.
    double s() const { return settings_.size(); }
    double spd() const;
    Point target(Point pointer) const;
    Point pawPoint() const;
    // On its way somewhere, or at a deed of its own: no mischief is offered, and a laser round
    // or a bowl drops the errand first.
    bool busy() const;

    // The frame step.
    void update(double dt, Point mouseNow);

    // What is drawn of it.
    const CatLook& look() const { return look_; }
    // Where it stands (its feet), how fast it moves, and which side of the pointer it keeps to.
    const Point& pos() const { return pos_; }
    const Vector& velocity() const { return vel_; }
    double side() const { return side_; }
    // Where a command sent it, and whether it runs there.
    const std::optional<Point>& goal() const { return goal_; }
    bool runsToGoal() const { return goalRun_; }
    // Its behaviour state, how long it has been in it, and how long it lasts (0: until a rule
    // ends it).
    CatState state() const { return state_; }
    double stateTime() const { return stateTime_; }
    double stateLimit() const { return stateLimit_; }
    // The deed it is doing or on its way to, eating included.
    const std::optional<Activity>& activity() const { return activity_; }
    // Seconds of frames it has lived.
    double clock() const { return clock_; }
    // Seconds the pointer has rested, as the pet saw it.
    double stillTime() const { return stillTime_; }
    // How lively the frames must be to show it.
    CatPace pace() const;

    // What it was told, read back.
    const Moods& moods() const { return moods_; }
    bool paused() const { return paused_; }
    bool parked() const { return parked_; }
    bool inGame() const { return gameMode_; }
    const ScreenArea& screens() const { return screens_; }

    // What it is told: its needs, the hat, the screens, and who hears of its catches and deeds.
    void setMoods(const Moods& moods);
    void wearHat(bool on);
    // A leap lands on one of them, a rest beside the pointer keeps off panels.
    void setScreens(ScreenArea screens);
    void listen(Listener listener);

    // A paused pet naps as soon as it is free, and neither the pointer nor a pat wakes it.
    void pause();
    // No longer paused; a sleeping pet sleeps on until something wakes it.
    void unpause();
    // The user's wake-up call: no longer paused, and up with the hop of a pet the pointer woke.
    void wakeUp();
    // Stays where it is instead of following the pointer, until it is let go again or petted.
    void park();
    // The user lets it chase again, with a little hop.
    void unpark();
    // A laser round: no longer paused or parked, its errand dropped, awake, and quicker at
    // everything until the game ends.
    void startGame();
    void endGame();
    // Drops the walk or the deed it is on, without their callbacks, and watches; a free pet
    // carries on.
    void dropErrand();
    // Comes to the pointer at once, pleased to be there.
    void summon(Point pointer);

    // Where it goes and what it does.
    void pet();
    void go(Point to, bool run, std::function<void()> then = nullptr);
    // Walks (or runs) to the point, then faces the given side and does the deed.
    void goAndDo(Point stand, bool run, double side, std::function<void()> deed);
    // Turns to face that side (+1 right, -1 left), and keeps to that side of the pointer.
    void face(double side);
    // A sleeping pet starts to wake; an awake one carries on.
    void wake();
    void cancelGoal();
    void pickUp(Point at);
    void drop();
    void teleport(Point to);
    // The coordinates moved under the pet (the main screen changed): it stays where it is.
    void shift(Vector moved);
    // Sets the pet down there as it is, parked or free (its screen went away).
    void setDown(Point at);
    void startEating();
    void perform(Activity deed);
    // Enters a state for `limit` seconds (0: until a rule ends it), with what entering it does:
    // hearts for happy, a hop for waking, the pointer's place noted for sleeping.
    void enter(CatState next, double limit);
    void bounce(double amount);

    // Feedback, also used from outside.
    void spawnHearts(int n);
    void bubble(std::string_view text);
    void meow();

    static std::unique_ptr<Sound> loadSound(const PetPack& pack, SoundSystem& sounds);

  private:
    // State rules of the frame step.
    void sleepingRule(double dt);
    void wakingRule();
    void restingRule(double dt, double dist);
    void ignoringRule(double dist);
    void travellingRule(double dt, Vector offset, double dist);
    // At the goal: it stops there, watches, and does what it was sent for.
    void arrive();
    void crouchingRule(double dt);
    void pouncingRule();
    void boopingRule();
    void happyRule();
    void heldRule();
    void chaseOrIgnore(double dist);
    void setOff(double dist);
    void landCatch(double radius);

    // Motion and body animation.
    void steer(double dt, Vector offset, double dist);
    void animateGait(double dt);
    void startLeap();
    void leapArc();
    void springStep(double dt);

    // Particles, sounds and countdowns.
    void randomMeowCountdown(double dt);
    void moodBubbleCountdown(double dt);
    void sleepLetters(double dt);
    void stepParticles(double dt);
    void dust(Color colour, bool behind);
    void crumb();
    void woof();
    void add(std::string_view text, Color colour, Point offset, Vector velocity, double life,
             double size, double age = 0);

    // Activities.
    void eatingRule();
    void mischiefRule(double dt);
    void activityStep(Activity deed, double t, double L, double dt);
    void knockStep(double t, double dt);
    bool hoppingOn(double t);
    void hopOnStep(double t, double L);
    void fireEvent();
    void finishActivity();

    PetPackRef pack_;
    Settings& settings_;
    Random& random_;
    SoundSystem& sounds_;

    // Told from outside.
    Moods moods_;
    bool gameMode_ = false;
    bool paused_ = false;
    bool parked_ = false;
    Listener listener_;
    ScreenArea screens_;

    // Where it is and where it goes.
    Point pos_;
    Vector vel_;
    double side_ = 1;
    std::optional<Point> goal_;
    bool goalRun_ = false;
    std::function<void()> onArrive_;

    // The behaviour state, its clock, and the deed.
    CatState state_ = CatState::idle;
    double stateTime_ = 0;
    double stateLimit_ = 0;
    std::optional<Activity> activity_;

    // Countdowns to what it does by itself.
    double pounceCooldown_ = tuning::Pounce::firstCooldown;
    double boopCooldown_ = 0;
    double fidgetIn_ = tuning::Rest::firstFidget;
    double moodBubbleIn_ = tuning::Mood::firstBubble;
    double zTimer_ = 0;
    double nextRandomMeow_;

    // The pointer as the pet sees it: where it was last frame, its smoothed velocity and speed,
    // how long it has rested, and where it was when the pet fell asleep; where it holds the
    // carried pet, from the feet.
    Point mouse_;
    Vector mouseVel_;
    double mouseSpeed_ = 0;
    double stillTime_ = 0;
    Point sleepMouse_;
    Vector grabOffset_;

    // The pounce's flight, fixed at take-off.
    struct Flight {
        Point from;
        Point to;
        double time = 0.4;
        double height = 60;
    };
    Flight flight_;

    // The deed's moment, once told; the last bark number shown.
    bool activityEventFired_ = false;
    int barks_ = -1;

    // The body: its clock, the gait's cycle, and the spring's squash speed.
    double clock_ = 0;
    double phase_ = 0;
    double squashVel_ = 0;
    CatLook look_;

    std::unique_ptr<Sound> meowSound_;

    friend struct test::CatRigAccess;
};

} // namespace mewlark
