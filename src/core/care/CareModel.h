#pragma once

#include "care/CareObservers.h"
#include "care/CareSaving.h"
#include "care/CareState.h"
#include "care/Extra.h"
#include "care/Food.h"
#include "platform/BackgroundFileWriter.h"
#include "platform/Clock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mewlark {

// The care game of the selected pet: its state, the rules that move it, and the shop. Every
// change of `state`, `lastMessage` or `festive` is told to the observers, one call per change.
class CareModel {
  public:
    // Loads the pet's care file, catches the needs up and tries the daily bonus. Failed saves are
    // told to `saveLog`, which outlives the model.
    CareModel(std::string petID, const Clock& clock, const std::filesystem::path& userFolder,
              CareSaveLog* saveLog = nullptr);
    // Saves this pet's care and takes up another's, as if made anew for it; the festive flag, the
    // save log and the observers stay.
    void switchPet(std::string petID);

    static constexpr double hungerPerHour = 5.0;
    static constexpr double happinessPerHour = 3.0;
    static constexpr double energyAwakePerHour = 4.0;
    static constexpr double energySleepingPerHour = 25.0;
    static constexpr double floor = 5.0;
    static constexpr std::int64_t passiveCapPerHour = 10;
    static constexpr std::int64_t dailyCap = 150;
    static constexpr std::int64_t gamesPerDayFull = 3;
    static constexpr std::int64_t gameScoreDivisor = 2;
    static constexpr double gameEnergyCost = 25.0;
    static constexpr double gameHungerCost = 6.0;
    static constexpr double gameHappiness = 15.0;   // added by a finished laser chase
    static constexpr double playHappiness = 1.5;    // added by a play that earns (a clean-up)
    static constexpr double pettingHappiness = 3.0; // added by every petting
    // The daily bonus: this much, and more for each day of a streak after the first, up to a cap.
    static constexpr std::int64_t dayBonus = 10;
    static constexpr std::int64_t streakBonusPerDay = 2;
    static constexpr std::int64_t streakBonusMax = 20;
    // Below these the pet is hungry, sad or tired and says so.
    static constexpr double hungryBelow = 30.0;
    static constexpr double sadBelow = 30.0;
    static constexpr double tiredBelow = 20.0;
    // Above both, the pet is one happy little critter.
    static constexpr double thrivingHappiness = 80.0;
    static constexpr double thrivingHunger = 60.0;
    static constexpr double maxNeed = CareState::maxNeed;

    const std::string& petID() const { return petID_; }
    // The care file of the pet; nothing for a pet that cannot have one.
    const std::optional<std::filesystem::path>& file() const { return file_; }
    std::int64_t lastGameEarned = 0; // paw points of the latest finished laser chase

    const CareState& state() const { return state_; }
    void setState(CareState state);
    const std::string& lastMessage() const { return lastMessage_; }
    void setLastMessage(std::string message);
    bool festive() const { return festive_; }
    void setFestive(bool festive);
    // Until the subscription is dropped.
    [[nodiscard]] CareSubscription subscribe(CareObserver observer);

    // Care rules.
    void catchUp(bool sleeping);
    void dailyBonus();
    std::int64_t earnFromPlay(std::int64_t amount);
    std::int64_t cleanedUp();
    std::int64_t petted();
    void finishGame(std::int64_t score);
    bool isHungry() const { return state_.hunger < hungryBelow; }
    bool isSad() const { return state_.happiness < sadBelow; }
    bool isTired() const { return state_.energy < tiredBelow; }
    std::string moodLine(const std::string& name, const std::string& they,
                         const std::string& isAre) const;
    std::int64_t earnedTodayShown() const;
    std::vector<Food> foods() const;
    // Writes the state now, after any background save still running.
    void save();
    // Takes the state as it is now and writes it on another thread, so the caller does not wait
    // for the disk; a later save() or the model's end waits for it.
    void saveInBackground();
    // Returns once a background save under way has reached the file.
    void finishSaving();
    // Takes in how the background saves went: the failure shown changes, with a
    // CareChange::saving, only here and in save().
    void checkSaves();
    // Why saving fails, in words for the user ("read-only file system"); empty while it works.
    std::string saveProblem() const;

    // Shop, inventory, goals and extras.
    bool buy(const Food& food);
    std::int64_t count(const Food& food) const;
    bool take(const Food& food);
    void ate(const Food& food);
    void setGoal(const std::optional<Extra>& extra);
    std::int64_t daysToGo(const Extra& extra) const;
    bool isUnlocked(const Extra& extra) const;
    // Whether the catalog's extra of that id is unlocked; false for an id the catalog lacks.
    bool has(std::string_view extraID) const;
    bool unlock(const Extra& extra);

  private:
    // Applies a change to the state in place and tells the observers once.
    template <typename Change> void change(Change&& apply) {
        apply(state_);
        notify(CareChange::state);
    }
    void notify(CareChange what);
    std::string today() const;
    // The capped path: credits at most what is left of the day's cap and returns it.
    std::int64_t credit(CareState& state, std::int64_t n) const;

    // Reads the current pet's file (or starts afresh), catches up and tries the daily bonus.
    void load();

    const Clock& clock_;
    const std::filesystem::path userFolder_;
    std::string petID_;
    std::optional<std::filesystem::path> file_;
    CareSaveLog* saveLog_;
    std::shared_ptr<SaveOutcome> saveOutcome_ = std::make_shared<SaveOutcome>();
    std::optional<std::string> saveFailure_;
    std::unique_ptr<BackgroundFileWriter> writer_;
    CareState state_;
    std::string lastMessage_;
    bool festive_ = false;
    std::shared_ptr<CareObservers> observers_ = std::make_shared<CareObservers>();
};

} // namespace mewlark
