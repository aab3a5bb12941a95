#include "app/AppDelegate.h"

#include "care/CareFile.h"
#include "director/HatPreview.h"
#include "platform/DebugLog.h"
#include "platform/ScreenPlaces.h"
#include "platform/wayland/FollowEverywhere.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

// Everything that lives while a pet is shown, in the order it is made.
struct AppDelegate::Duties {
    Duties(AppDelegate& app, Platform& platform, Settings& settings, const PetPackRef& pack)
        : cat(pack, settings, platform.random, platform.sound),
          care(pack->id, platform.clock, platform.folders.user, &app.careSaveLog_), props(platform),
          window(platform.windows, settings, cat, props), laser(platform, settings, cat, care),
          christmas(platform, settings, cat, care, props),
          mischief(platform, settings, cat, care, props, christmas), feeding(cat, care, props),
          director(platform.random, settings, cat, care, props, laser, mischief),
          grab(platform.desktop, cat, care, laser),
          menu(platform, settings, {app.roster_, cat, care, props, laser, christmas, window},
               [&app](MenuAction action, const MenuValue& value) { app.perform(action, value); }) {}

    Cat cat;
    CareModel care;
    PropsLayer props;
    PetWindow window;
    LaserRound laser;
    Christmas christmas;
    Mischief mischief;
    Feeding feeding;
    Director director;
    PointerGrab grab;
    MenuController menu;
};

AppDelegate::AppDelegate(Platform& platform, LaunchOptions options)
    : platform_(platform), options_(std::move(options)), settings_(platform.preferences),
      roster_(platform.folders, settings_, platform.desktop), panel_(platform.windows),
      careSaveLog_(systemLogOf(platform.desktop)), desktopLog_(platform.desktopFeed),
      covered_(platform.desktop, platform.desktopFeed),
      lastTick_(platform.clock.monotonicSeconds()) {}

AppDelegate::~AppDelegate() {
    platform_.sound.onDevicesChanged = nullptr;
}

Cat& AppDelegate::pet() {
    return duties_->cat;
}
CareModel& AppDelegate::care() {
    return duties_->care;
}
PropsLayer& AppDelegate::props() {
    return duties_->props;
}
PetWindow& AppDelegate::petWindow() {
    return duties_->window;
}
PointerGrab& AppDelegate::grab() {
    return duties_->grab;
}
LaserRound& AppDelegate::laser() {
    return duties_->laser;
}
Christmas& AppDelegate::christmas() {
    return duties_->christmas;
}
Mischief& AppDelegate::mischief() {
    return duties_->mischief;
}
Feeding& AppDelegate::feeding() {
    return duties_->feeding;
}
Director& AppDelegate::director() {
    return duties_->director;
}
MenuController& AppDelegate::menu() {
    return duties_->menu;
}

void AppDelegate::noPetsFound(std::size_t unusableFolders) {
    const auto folder = roster_.userPetsFolder();
    std::string text = "Add a pet folder to:\n" + folder.string();
    if (unusableFolders > 0)
        text = std::to_string(unusableFolders) +
               (unusableFolders == 1 ? " pet folder was" : " pet folders were") +
               " found but could not be used; the reasons were written to " +
               platform_.desktop.systemLogPlace() + ".\n\n" + text;
    platform_.desktop.alert("No pets found", text, Desktop::Tone::warning);
    // The alert named the folder already.
    platform_.desktop.openFolder(folder, nullptr);
    platform_.desktop.terminate();
}

AppDelegate::Launch AppDelegate::applicationDidFinishLaunching(
    const std::optional<std::filesystem::path>& hatPreviewFile) {
    CareFile::removeLeftovers(platform_.folders.user);
    const std::size_t unusable = roster_.scan();
    const PetPackRef& pack = roster_.current();
    if (!pack && hatPreviewFile) {
        // No one may be there to dismiss an alert.
        platform_.desktop.systemLog("No pets found");
        return Launch::terminated;
    }
    if (!pack) {
        noPetsFound(unusable + roster_.packs().size());
        return Launch::terminated;
    }
    if (hatPreviewFile) {
        hatPreview(*pack, platform_.pictures, *hatPreviewFile);
        return Launch::terminated;
    }

    duties_ = std::make_unique<Duties>(*this, platform_, settings_, pack);
    duties_->mischief.setForcedScene(options_.mischief);
    wireCallbacks();
    Cat& cat = duties_->cat;
    cat.teleport(platform_.desktop.pointer());
    cat.enter(CatState::idle, 0);
    duties_->window.setHidden(false);
    duties_->menu.refresh();
    // Coming back after a while: show what the daily bonus or the time away left on the balance.
    if (!duties_->care.lastMessage().empty())
        cat.bubble("+" + std::to_string(duties_->care.state().points) + " pts");
    // Once the pet is on the screen: replacing the desktop side runs the desktop's tools.
    if (platform_.pointerHelper.installed())
        platform_.desktop.runLater(2, [this] {
            FollowEverywhere::keepCurrent(platform_.desktop, platform_.pointerHelper);
        });
    if (debugLogEnabled()) {
        platform_.desktop.runLater(1, [this] { duties_->mischief.start(); });
        // End-to-end tests of other things turn the meal off: a bowl appearing mid-test moves the
        // pet.
        if (options_.feedingSelfTest)
            platform_.desktop.runLater(14, [this] { duties_->feeding.selfTest(); });
    }
    return Launch::running;
}

void AppDelegate::wireCallbacks() {
    // The controller owns every duty, so these callbacks never outlive it.
    Duties& d = *duties_;
    d.cat.listen(
        {.onCatch = [this] { duties_->grab.caught(); },
         .onActivityEvent = [this](Activity activity) { duties_->mischief.deedDone(activity); },
         .onActivityEnd =
             [this](Activity activity) {
                 duties_->mischief.ended(activity);
                 if (activity == Activity::eat)
                     duties_->feeding.finishMeal();
                 duties_->menu.refresh();
             }});
    d.props.setScale(settings_.size());
    const auto bowlPlaced = [this](Point at) {
        duties_->feeding.placeBowl(at);
        duties_->menu.refresh();
    };
    d.props.setCallbacks({.cleaned = [this](const Prop&) { duties_->mischief.cleanedUp(); },
                          .placed = bowlPlaced,
                          .placingCancelled = [this] { duties_->feeding.cancelPlacing(); }});
    // Feeding and the laser need the pet in sight and the care panel out of their way.
    const auto clearTheStage = [this] {
        panel_.close();
        showIfHidden();
    };
    d.feeding.onPlacing = clearTheStage;
    d.laser.onStart = clearTheStage;
    d.laser.onOver = [this] { duties_->menu.refresh(); };
    CatView& view = d.window.view();
    view.onDown = [this] {
        catchUpWithThePointer();
        duties_->grab.down();
        pacer_.forgetQuestion();
    };
    view.onDrag = [this] { duties_->grab.dragged(); };
    view.onUp = [this] {
        duties_->grab.up();
        duties_->menu.refresh();
    };
    // The desktop lives longer than the controller in the program and in every test.
    platform_.desktop.observeScreens([this](Vector moved) { screensChanged(moved); });
    platform_.sound.onDevicesChanged = [this] { duties_->menu.refresh(); };
    d.cat.setScreens(platform_.desktop.screenArea());
}

void AppDelegate::tick() {
    const double now = platform_.clock.monotonicSeconds();
    stepTo(now, framePointer(now));
}

void AppDelegate::frame() {
    const double now = platform_.clock.monotonicSeconds();
    // The steps that a late frame catches up on share its reading of the pointer: reading it
    // again for each would wait on the desktop every time.
    const Point mouse = framePointer(now);
    if (stepping()) {
        lastTick_ = std::max(lastTick_, now - pacer_.catchUpLimit(maxFrameTime));
        for (int missed = FramePacer::missedSteps(now - lastTick_); missed > 0; --missed)
            stepTo(lastTick_ + FramePacer::step, mouse);
    }
    stepTo(now, mouse);
    pacer_.plan(pace(), now);
    // A carried pet keeps to the pointer as it is, not as it was a frame ago.
    if (!duties_ || !duties_->grab.pressed())
        pacer_.askAhead(platform_.desktop, now);
}

bool AppDelegate::stepping() const {
    return duties_ && !duties_->window.hidden();
}

Point AppDelegate::framePointer(double now) {
    return stepping() ? pacer_.pointer(platform_.desktop, now) : Point{};
}

void AppDelegate::stepTo(double now, Point mouse) {
    double dt = now - lastTick_;
    lastTick_ = now;
    if (!stepping())
        return;
    Duties& d = *duties_;
    dt = std::min(dt, maxFrameTime);
    careClock_ += dt;
    saveClock_ += dt;
    if (careClock_ >= careStepInterval) {
        careClock_ = 0;
        careStep();
    }

    if (!d.grab.pressed())
        d.window.takeMouseOnlyOverPet(d.window.petRect().contains(mouse));
    else if (!platform_.desktop.leftButtonDown()) {
        d.grab.lost();
        d.menu.refresh();
    }

    d.props.setScale(settings_.size());
    // Snow would fall over the panel's words.
    d.props.keepSnowOff(panel_.frame());
    d.mischief.carryProp();
    d.props.update(dt, mouse);
    d.director.step(dt);
    d.cat.update(dt, mouse);
    d.laser.step(dt, mouse);
    d.window.follow();
}

void AppDelegate::careStep() {
    Duties& d = *duties_;
    d.care.catchUp(d.cat.state() == CatState::sleeping);
    d.care.checkSaves();
    d.cat.setMoods({.hungry = d.care.isHungry(), .sad = d.care.isSad(), .tired = d.care.isTired()});
    d.christmas.apply();
    if (saveClock_ > saveInterval) {
        saveClock_ = 0;
        d.care.saveInBackground();
    }
    d.menu.refresh();
}

void AppDelegate::pointerMoved() {
    pacer_.pointerMoved(platform_.clock.monotonicSeconds());
}

void AppDelegate::catchUpWithThePointer() {
    // Between slow frames the pointer may have reached the pet unseen (synthesised input makes
    // no motion events): let the pet see it first, as it would have at sixty frames a second.
    const double now = platform_.clock.monotonicSeconds();
    pacer_.pointerMoved(now);
    if (now - lastTick_ >= FramePacer::step)
        frame();
}

FramePacer::Pace AppDelegate::pace() const {
    if (!duties_ || duties_->window.hidden())
        return FramePacer::Pace::resting;
    const Duties& d = *duties_;
    const CatPace pet = d.cat.pace();
    if (pet == CatPace::moving || (d.props.changing() && !d.props.onlySnowMoving()))
        return FramePacer::Pace::moving;
    if (d.props.onlySnowMoving())
        return FramePacer::Pace::drifting;
    // The laser dot's pulse stirs in place, as slowly as a boop.
    return pet == CatPace::stirring || d.laser.active() ? FramePacer::Pace::stirring
                                                        : FramePacer::Pace::resting;
}

void AppDelegate::screensChanged(Vector moved) {
    if (!duties_)
        return;
    Duties& d = *duties_;
    d.cat.shift(moved);
    d.cat.setScreens(platform_.desktop.screenArea());
    d.grab.shift(moved);
    // A screen that went away leaves nothing out of sight on it.
    const std::vector<Screen> screens = platform_.desktop.screens();
    if (const auto back = backOnScreen(screens, d.cat.pos()))
        d.cat.setDown(*back);
    for (const Prop& prop : d.props.props())
        if (const auto back = backOnScreen(screens, prop.pos))
            d.props.move(prop.id, *back);
    d.window.follow();
}

void AppDelegate::applicationWillTerminate() {
    if (duties_)
        duties_->care.save();
}

} // namespace mewlark
