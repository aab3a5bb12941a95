#include "app/AppDelegate.h"

#include "care/CareFile.h"
#include "director/HatPreview.h"
#include "packs/PetLibrary.h"

#include <algorithm>
#include <cmath>

namespace mewlark {

AppDelegate::AppDelegate(Platform& platform)
    : platform(platform), settings(platform.preferences),
      lastTick(platform.clock.monotonicSeconds()) {}

AppDelegate::~AppDelegate() = default;

std::filesystem::path AppDelegate::userPetsFolder() const {
    return PetLibrary::userPetsFolder(platform.folders.user);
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
    care = std::make_unique<CareModel>(pack->id, platform.clock, platform.folders.user);
    // The controller owns the pet and the view, so these callbacks never outlive it.
    cat->onCatch = [this] { petCaught(); };

    window = platform.windows.createWindow(WindowLevel::pet, view);
    window->setIgnoresMouse(true);
    view.cat = cat.get();
    view.onDown = [this] { mouseDown(); };
    view.onDrag = [this] { mouseDragged(); };
    view.onUp = [this] { mouseUp(); };
    resizeWindow();

    cat->teleport(platform.desktop.pointer());
    cat->enter(CatState::idle, 0);
    window->orderFront();
    buildMenu();
    // Coming back after a while: show what the daily bonus or the time away left on the balance.
    if (!care->lastMessage().empty())
        cat->bubble("+" + std::to_string(care->state().points) + " pts");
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
    const double now = platform.clock.monotonicSeconds();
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

    const Point mouse = platform.desktop.pointer();
    if (!mouseDownOnCat)
        window->setIgnoresMouse(!catRect().contains(mouse));

    cat->update(dt, mouse);
    followCat();
}

void AppDelegate::followCat() {
    Rect frame = window->frame();
    frame.origin = {std::round(cat->pos.x - frame.size.width * 0.5),
                    std::round(cat->pos.y - view.basePad)};
    window->setFrame(frame);
    window->setNeedsDisplay();
}

void AppDelegate::buildMenu() {
    std::vector<MenuItem> items;
    items.push_back(MenuItem::command("Quit Mewlark", "q", [this] { quit(); }));
    platform.statusItem.setMenu(std::move(items));
}

void AppDelegate::quit() {
    if (care)
        care->save();
    platform.desktop.terminate();
}

void AppDelegate::applicationWillTerminate() {
    if (care)
        care->save();
}

} // namespace mewlark
