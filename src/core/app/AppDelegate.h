#pragma once

#include "app/FramePacer.h"
#include "app/LaunchOptions.h"
#include "app/MenuController.h"
#include "app/MenuModel.h"
#include "app/PetWindow.h"
#include "app/PointerGrab.h"
#include "care/CareModel.h"
#include "care/CareSaving.h"
#include "care/panel/CarePanelController.h"
#include "desktop/CoveredScreens.h"
#include "desktop/DesktopLog.h"
#include "director/Christmas.h"
#include "director/Director.h"
#include "director/Feeding.h"
#include "director/LaserRound.h"
#include "director/Mischief.h"
#include "packs/PetRoster.h"
#include "pet/Cat.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "props/PropsLayer.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace mewlark {

// The controller: runs the launch, steps the frame in its order and routes the menu's commands
// to the duty that carries them out.
class AppDelegate {
  public:
    static constexpr double maxFrameTime = 0.05;
    static constexpr double careStepInterval = 1;
    static constexpr double saveInterval = 30;

    explicit AppDelegate(Platform& platform, LaunchOptions options = {});
    ~AppDelegate();

    enum class Launch {
        running,   // the frame timer should start now
        terminated // no pets, or the hat preview was asked for: the process ends
    };
    // With a hat preview file, renders the contact sheet there instead of starting the pet.
    Launch applicationDidFinishLaunching(
        const std::optional<std::filesystem::path>& hatPreviewFile = std::nullopt);
    // Called by the frame timer: runs the 1/60 s steps missed since the last frame, then the
    // frame's own step, and plans the next frame (frameInterval).
    void frame();
    // One step of the simulation, ending now.
    void tick();
    double frameInterval() const { return pacer_.interval(); }
    // The desktop told of pointer motion (it was asked through watchForPointerMotion).
    void pointerMoved();
    // The screens changed; a place on the desktop is now `moved` away in coordinates.
    void screensChanged(Vector moved);
    void applicationWillTerminate();

    // Menu commands. The ones given a value read the chosen entry's represented object.
    void perform(MenuAction action, const MenuValue& value = {});
    void openCare();
    void startLaser();
    void feedFromMenu(const MenuValue& foodID);
    void togglePause();
    void unpark();
    void toggleHidden();
    void summon();
    void toggleChristmas();
    void mischiefNow();
    void choosePet(const MenuValue& packID);
    void openPetsFolder();
    void addPetFromFile();
    void reloadPets();
    void setSize(const MenuValue& size);
    void setSpeed(const MenuValue& speed);
    void toggleSound();
    void toggleLogin();
    void toggleFollowEverywhere();
    void quit();

    // What the care panel's Feed and laser buttons do.
    CareActions careActions();

    // The duties, for the front end's tools and the tests; valid once a pet runs.
    Settings& settings() { return settings_; }
    const PetRoster& roster() const { return roster_; }
    Cat& pet();
    CareModel& care();
    PropsLayer& props();
    PetWindow& petWindow();
    PointerGrab& grab();
    LaserRound& laser();
    Christmas& christmas();
    Mischief& mischief();
    Feeding& feeding();
    Director& director();
    MenuController& menu();
    CarePanelController& panel() { return panel_; }

  private:
    struct Duties;

    // Whether frames step the pet at all: not while it is hidden.
    bool stepping() const;
    // The pointer for this frame's steps; not read while they do nothing.
    Point framePointer(double now);
    // One step of the simulation, seeing the pointer at `mouse`.
    void stepTo(double now, Point mouse);
    // Once a second of frame time: brings the needs forward and saves now and then.
    void careStep();
    FramePacer::Pace pace() const;
    void catchUpWithThePointer();
    // Commands that need the pet in sight bring it back at the pointer first.
    void showIfHidden();
    void noPetsFound(std::size_t unusableFolders);
    void wireCallbacks();

    Platform& platform_;
    const LaunchOptions options_;
    Settings settings_;
    PetRoster roster_;
    CarePanelController panel_;
    // One warning a run for every pet's failed saves.
    CareSaveLog careSaveLog_;
    // The desktop's windows, followed from launch whatever pet is shown. The log of a change
    // comes before what it covered.
    DesktopLog desktopLog_;
    CoveredScreens covered_;
    FramePacer pacer_;
    double lastTick_;
    double careClock_ = 0;
    double saveClock_ = 0;
    std::unique_ptr<Duties> duties_;
};

} // namespace mewlark
