#include "app/AppDelegate.h"

#include "app/DebugLog.h"
#include "care/CareFile.h"
#include "director/HatPreview.h"
#include "packs/PetLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mewlark {

AppDelegate::AppDelegate(Platform& platform)
    : platform(platform), settings(platform.preferences), laser(platform.desktop, platform.windows),
      boredomLimit(drawBoredomLimit()), panel(platform.windows),
      lastTick(platform.clock.monotonicSeconds()) {}

AppDelegate::~AppDelegate() {
    platform.sound.onDevicesChanged = nullptr;
}

std::filesystem::path AppDelegate::userPetsFolder() const {
    return PetLibrary::userPetsFolder(platform.folders.user);
}

std::vector<PetPackRef> AppDelegate::loadLibrary() const {
    return PetLibrary::load(platform.folders.builtInPets, platform.folders.user,
                            [this](const std::string& line) { platform.desktop.systemLog(line); });
}

PetPackRef AppDelegate::chooseSavedPack() const {
    std::vector<PetPackRef> order = packs;
    if (auto saved = settings.petID())
        std::stable_partition(order.begin(), order.end(),
                              [&](const PetPackRef& candidate) { return candidate->id == *saved; });
    for (const auto& candidate : order)
        if (candidate->loadSprites(
                [this](const std::string& line) { platform.desktop.systemLog(line); }))
            return candidate;
    return nullptr;
}

void AppDelegate::noPetsFound(std::size_t unusableFolders) {
    std::string text = "Add a pet folder to:\n" + userPetsFolder().string();
    if (unusableFolders > 0)
        text = std::to_string(unusableFolders) +
               (unusableFolders == 1 ? " pet folder was" : " pet folders were") +
               " found but could not be used; the reasons were written to " +
               platform.desktop.systemLogPlace() + ".\n\n" + text;
    platform.desktop.alert("No pets found", text);
    platform.desktop.openFolder(userPetsFolder());
    platform.desktop.terminate();
}

AppDelegate::Launch AppDelegate::applicationDidFinishLaunching(
    const std::optional<std::filesystem::path>& hatPreviewFile) {
    CareFile::removeLeftovers(platform.folders.user);
    auto found =
        PetLibrary::scan(platform.folders.builtInPets, platform.folders.user,
                         [this](const std::string& line) { platform.desktop.systemLog(line); });
    packs = std::move(found.packs);
    pack = chooseSavedPack();
    if (!pack && hatPreviewFile) {
        // No one may be there to dismiss an alert.
        platform.desktop.systemLog("No pets found");
        return Launch::terminated;
    }
    if (!pack) {
        noPetsFound(found.unusable + packs.size());
        return Launch::terminated;
    }
    if (hatPreviewFile) {
        hatPreview(*pack, platform.pictures, *hatPreviewFile);
        return Launch::terminated;
    }

    cat = std::make_unique<Cat>(pack, settings, platform.random, platform.sound);
    care =
        std::make_unique<CareModel>(pack->id, platform.clock, platform.folders.user, &careSaveLog);
    // The controller owns the pet and the view, so these callbacks never outlive it.
    cat->onCatch = [this] { petCaught(); };
    laser.onFinish = [this](int score) { gameOver(score); };
    cat->onActivityEvent = [this](Activity activity) { activityEvent(activity); };
    cat->onActivityEnd = [this](Activity activity) { activityEnded(activity); };

    props = std::make_unique<PropsLayer>(platform);
    props->scale = settings.size();
    props->onPlace = [this](Point at) { placeBowl(at); };
    props->onCancelPlace = [this] { cancelPlacing(); };
    props->onClean = [this](const Prop&) { cleanUpReward(); };

    window = platform.windows.createWindow(WindowLevel::pet, view);
    window->setIgnoresMouse(true);
    view.cat = cat.get();
    view.onDown = [this] { mouseDown(); };
    view.onDrag = [this] { mouseDragged(); };
    view.onUp = [this] { mouseUp(); };
    resizeWindow();
    // The desktop lives longer than the controller in the program and in every test.
    platform.desktop.observeScreens([this](Vector moved) { screensChanged(moved); });
    platform.sound.onDevicesChanged = [this] { buildMenu(); };

    cat->screens = platform.desktop.screenArea();
    cat->teleport(platform.desktop.pointer());
    cat->enter(CatState::idle, 0);
    window->orderFront();
    buildMenu();
    // Coming back after a while: show what the daily bonus or the time away left on the balance.
    if (!care->lastMessage().empty())
        cat->bubble("+" + std::to_string(care->state().points) + " pts");
    if (debugLogEnabled()) {
        platform.desktop.runLater(1, [this] { startMischief(); });
        // End-to-end tests of other things turn the meal off: a bowl appearing mid-test moves the
        // pet.
        if (!std::getenv("MEWLARK_SKIP_FEEDING_SELFTEST"))
            platform.desktop.runLater(14, [this] { feedingSelfTest(); });
    }
    return Launch::running;
}

void AppDelegate::resizeWindow() {
    const double s = settings.size();
    const Size maxSize = pack->sprites.maxSize();
    view.basePad = windowBasePad;
    Rect frame = window->frame();
    frame.size = {(maxSize.width + 40) * s + 160, (maxSize.height + 140) * s + 120};
    window->setFrame(frame);
}

Rect AppDelegate::catRect() const {
    const Image* image = pack->sprites[cat->pose];
    if (!image)
        return {};
    const double s = settings.size();
    const double w = image->width() * s * 0.8;
    const double h = image->height() * s * 0.9;
    return {{cat->pos.x - w / 2, cat->pos.y + cat->lift}, {w, h}};
}

void AppDelegate::tick() {
    stepTo(platform.clock.monotonicSeconds());
}

void AppDelegate::stepTo(double now) {
    double dt = now - lastTick;
    lastTick = now;
    if (hidden)
        return;
    dt = std::min(dt, maxFrameTime);
    careClock += dt;
    saveClock += dt;
    if (careClock >= careStepInterval) {
        careClock = 0;
        careStep();
    }

    const Point mouse = pacer.pointer(platform.desktop, now);
    if (!mouseDownOnCat)
        takeMouseOnlyOverCat(catRect().contains(mouse));
    else if (!platform.desktop.leftButtonDown())
        pressLost();

    props->scale = settings.size();
    carryProp();
    props->update(dt, mouse);
    director(dt);
    cat->update(dt, mouse);
    if (laser.active)
        laser.update(dt, pointerNearPaw(mouse), mouse);
    followCat();
}

void AppDelegate::followCat() {
    Rect frame = window->frame();
    frame.origin = {std::round(cat->pos.x - frame.size.width * 0.5),
                    std::round(cat->pos.y - view.basePad)};
    window->setFrame(frame);
    // A quick press on the pet lands there even between two readings of the pointer.
    const Rect hit = catRect();
    window->setMouseRegion({{hit.minX() - frame.minX(), hit.minY() - frame.minY()}, hit.size});
    if (view.pictureChanged(frame.size))
        for (const Rect& changed : view.changedRegions())
            window->setNeedsDisplay(changed);
}

void AppDelegate::carryProp() {
    if (!carriedProp)
        return;
    if (!cat->goal && cat->state != CatState::mischief) {
        carriedProp.reset();
        return;
    }
    const double s = settings.size();
    props->move(*carriedProp, {cat->pos.x + cat->facing * 70 * s, cat->pos.y + 30 * s});
}

void AppDelegate::applicationWillTerminate() {
    if (care)
        care->save();
}

} // namespace mewlark
