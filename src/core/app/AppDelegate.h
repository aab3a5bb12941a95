#pragma once

#include "app/FramePacer.h"
#include "app/MenuModel.h"
#include "app/Settings.h"
#include "care/CareModel.h"
#include "care/panel/CarePanelController.h"
#include "director/Scene.h"
#include "laser/LaserGame.h"
#include "packs/PetPack.h"
#include "pet/Cat.h"
#include "pet/CatView.h"
#include "platform/Platform.h"
#include "props/PropsLayer.h"

#include <memory>
#include <string_view>
#include <vector>

namespace mewlark {

// The one controller: owns every long-lived object, runs the launch and the 60 Hz frame step.
class AppDelegate {
  public:
    explicit AppDelegate(Platform& platform);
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
    double frameInterval() const { return pacer.interval(); }
    // The desktop told of pointer motion (it was asked through watchForPointerMotion).
    void pointerMoved();
    void resizeWindow();
    Rect catRect() const;
    void applicationWillTerminate();
    // Puts a fresh status menu in place; the controller refreshes its top lines on opening.
    void buildMenu();
    std::string headerTitle() const;
    void menuWillOpen();

    // Menu commands. The ones given a value read the chosen entry's represented object.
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
    void reloadPets();
    void setSize(const MenuValue& size);
    void setSpeed(const MenuValue& speed);
    void toggleSound();
    void toggleLogin();
    void quit();

    // What the care panel's Feed and laser buttons do.
    CareActions careActions();
    // Chooses a scene of mischief and sets it going.
    void startMischief();
    // Shows or takes down the Christmas decorations as the season and the user's choice say.
    void applyChristmas();
    // Whether an extra of the care game is unlocked; false for an id the catalog lacks.
    bool has(std::string_view extraID) const;
    // Puts the window's bottom centre, basePad below, on the pet's feet, in whole points.
    void followCat();
    // The carried prop rides in front of the pet while it walks or makes mischief.
    void carryProp();

    // Pointer on the pet: a click pets it, a drag of more than dragThreshold carries it.
    void mouseDown();
    void mouseDragged();
    void mouseUp();
    // Lets the pet's window take the mouse exactly while the pointer is over the pet.
    void takeMouseOnlyOverCat(bool over);
    // The pet caught the pointer with a pounce or a boop.
    void petCaught();
    // The left button is up although no release arrived (a menu or a grab took it).
    void pressLost();

    // The screens changed; a place on the desktop is now `moved` away in coordinates.
    void screensChanged(Vector moved);

    // The laser chase's end pays out.
    void gameOver(int score);

    // Feeding: a food from the stock becomes a bowl the user puts down; the pet goes and eats.
    void feed(const Food& food);
    void placeBowl(Point at);
    void cancelPlacing();
    // A mess was clicked away.
    void cleanUpReward();
    // With the debug log on: a kibble bowl beside the pet, as if the user had placed it.
    void feedingSelfTest();

    // Scene director: each frame sends a free pet to a bowl, or into mischief when bored.
    void director(double dt);
    // A random spot on the pet's screen, away from the pet.
    Point randomSpot();

    // Mischief scenes: chosen and staged, the deed done, the scene or the meal closed.
    void activityEvent(Activity activity);
    void activityEnded(Activity activity);

    Platform& platform;
    Settings settings;
    std::vector<PetPackRef> packs;
    PetPackRef pack;
    std::unique_ptr<Cat> cat;
    CareSaveLog careSaveLog{[this](const std::string& line) { platform.desktop.systemLog(line); }};
    std::unique_ptr<CareModel> care;
    LaserGame laser;
    std::unique_ptr<PropsLayer> props;
    double boredom = 0;
    double boredomLimit;
    bool idleMischiefUsed = false;
    std::optional<PropID> mischiefProp;
    double mischiefSide = 1;
    std::optional<PropID> carriedProp; // a prop the pet carries about, moved every frame
    std::optional<Food> pendingFood;   // chosen for feeding while its bowl is being placed
    std::optional<PropID> treeID;
    bool christmasOn = false;
    std::unique_ptr<Window> window;
    CatView view;
    FramePacer pacer;
    CarePanelController panel;
    double lastTick;
    double careClock = 0;
    double saveClock = 0;
    bool mouseDownOnCat = false;
    Point downPoint;
    bool dragging = false;
    bool hidden = false;
    bool pointerOnCat = false; // the pet's window takes the mouse

    static constexpr double maxFrameTime = 0.05;
    static constexpr double windowBasePad = 40;
    static constexpr double dragThreshold = 4;
    static constexpr double careStepInterval = 1;
    static constexpr double saveInterval = 30;
    static constexpr double laserNearDistance = 140; // times the size, from the pet's paw

  private:
    void stepTo(double now);
    void catchUpWithThePointer();
    FramePacer::Scene scene() const;
    std::filesystem::path userPetsFolder() const;
    std::vector<PetPackRef> loadLibrary() const;
    std::string moodLine() const;
    MenuFacts menuFacts() const;
    std::vector<MenuItem> menuItems(const std::vector<MenuRow>& rows);
    void perform(MenuAction action, const MenuValue& value);
    void comeToPointerHappy();
    void showProps(bool shown);

    // Facts and steps of subsystems that join the controller later; neutral until then.
    bool laserActive() const;
    void stopLaser();
    // The season is wanted with the "seasonal" extra: as the user chose, else by the calendar.
    bool christmasWanted() const;
    void putUpTree();
    // With the tree go the presents still wrapped under it.
    void takeDownTree();

    // Once a second of frame time: brings the needs forward and saves now and then.
    void careStep();
    // The saved pet, or else the first in the list, whose pose images decode; they stay decoded
    // while it is the current pack.
    PetPackRef chooseSavedPack() const;
    bool pointerNearPaw(Point mouse) const;
    // Out of mischief and off any errand, so the pet is free to go to the bowl.
    void freeForMeal();

    // Director and scenes.
    double drawBoredomLimit();
    void goToBowl(const Prop& bowl);
    // Walks (or runs) to the point, then faces the given side and does the deed.
    void goAndDo(Point stand, bool run, double side, std::function<void()> deed);
    void stage(Scene scene, Point spot);
    void zoomies(Point spot);
    void approach(Point target, Activity activity, double gap);
    void finishMeal();
    void runOffWithSock();
    void dropCarried();
    void endPress();
    void noPetsFound(std::size_t unusableFolders);
};

} // namespace mewlark
