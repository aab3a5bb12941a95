/*
 * Moves one pet's needs, points and streak with the clock and keeps them in its care file. The
 * rules edit the state through change(), and income from play and games passes through credit(),
 * so both share one daily cap. Saves run at once or on a background writer; both record their
 * result in a shared SaveOutcome, which checkSaves() turns into the failure shown to the user.
 */
#include "care/CareModel.h"

#include "care/CareFile.h"
#include "care/CareStateJson.h"
#include "care/Catalog.h"
#include "platform/DebugLog.h"
#include "platform/LocalCalendar.h"

#include <algorithm>
#include <cctype>

namespace mewlark {

namespace {

constexpr double awayHours = 0.05; // a longer gap between catch-ups counts as rest
constexpr double petSpacingSeconds = 30;

} // namespace

CareModel::CareModel(std::string petID, const Clock& clock, const std::filesystem::path& userFolder,
                     CareSaveLog* saveLog)
    : clock_(clock), userFolder_(userFolder), petID_(std::move(petID)), saveLog_(saveLog) {
    load();
}

void CareModel::switchPet(std::string petID) {
    // Comes first, while file_ still names the old pet's file; load() points it at the new one.
    save();
    // The writer is bound to the old pet's file and outcome. Once it is dropped, the next
    // background save makes one for the new pet.
    writer_.reset();
    petID_ = std::move(petID);
    lastGameEarned = 0;
    lastMessage_.clear();
    // The other pet's file may well be saved; its own saves will tell.
    saveOutcome_ = std::make_shared<SaveOutcome>();
    saveFailure_.reset();
    notify(CareChange::saving);
    load();
}

void CareModel::load() {
    file_ = CareFile::path(userFolder_, petID_);
    state_ = CareState::createdAt(careDate(clock_.now()));
    if (file_)
        if (auto stored = CareFile::load(*file_, careDate(clock_.now())))
            state_ = std::move(*stored);
    notify(CareChange::state);
    // The flag matters only for gaps of up to three minutes; a longer absence counts as rest
    // anyway. Two hours away cost 10 hunger and 6 happiness and give 50 energy, up to maxNeed.
    catchUp(false);
    dailyBonus();
}

void CareModel::setState(CareState state) {
    state_ = std::move(state);
    notify(CareChange::state);
}

void CareModel::setLastMessage(std::string message) {
    lastMessage_ = std::move(message);
    notify(CareChange::lastMessage);
}

void CareModel::setFestive(bool festive) {
    festive_ = festive;
    notify(CareChange::festive);
}

CareSubscription CareModel::subscribe(CareObserver observer) {
    return {observers_, observers_->add(std::move(observer))};
}

void CareModel::notify(CareChange what) {
    observers_->notify(what);
}

std::string CareModel::today() const {
    return LocalCalendar::dayStamp(clock_.now());
}

void CareModel::catchUp(bool sleeping) {
    const CareDate now = careDate(clock_.now());
    const double hours = std::chrono::duration<double>(now - state_.lastUpdate).count() / 3600;
    // When the clock has stood still or gone back, nothing moves and lastUpdate stays, so the
    // needs change again only once the clock has passed it.
    if (!(hours > 0))
        return;
    change([&](CareState& s) {
        s.hunger = std::max(s.hunger - hungerPerHour * hours, floor);
        s.happiness = std::max(s.happiness - happinessPerHour * hours, floor);
        if (sleeping || hours > awayHours)
            s.energy = std::min(s.energy + energySleepingPerHour * hours, maxNeed);
        else
            s.energy = std::max(s.energy - energyAwakePerHour * hours, floor);
        s.lastUpdate = now;
    });
}

void CareModel::dailyBonus() {
    const WallTime now = clock_.now();
    const std::string day = LocalCalendar::dayStamp(now);
    if (state_.lastBonusDay == day)
        return;
    // The previous calendar day, not 24 hours ago: a day can be 23 hours long.
    const std::string yesterday = LocalCalendar::previousDayStamp(now);
    std::int64_t bonus = 0;
    change([&](CareState& s) {
        s.streak = s.lastBonusDay == yesterday ? s.streak + 1 : 1;
        s.lastBonusDay = day;
        // Day 1 gives 10, day 5 gives 10 + 8 = 18, and from day 11 on it stays at 30. Added
        // without credit(), the bonus uses up none of the daily cap.
        bonus = dayBonus + std::min(streakBonusPerDay * (s.streak - 1), streakBonusMax);
        s.points += bonus;
    });
    if (state_.streak < 2)
        setLastMessage("Welcome back! +" + std::to_string(bonus) + " paw points");
    else
        setLastMessage("Day " + std::to_string(state_.streak) + " streak! +" +
                       std::to_string(bonus) + " paw points");
    save();
}

// Resets the day's counters when the day has changed, then grants what the cap leaves: with 148
// earned today, a request for 6 grants 2. It tells no observer, so callers run it inside change().
std::int64_t CareModel::credit(CareState& s, std::int64_t n) const {
    const std::string day = today();
    if (s.earnDay != day) {
        s.earnDay = day;
        s.earnedToday = 0;
        s.gamesToday = 0;
    }
    std::int64_t granted = std::min(dailyCap - s.earnedToday, n);
    if (granted < 1)
        granted = 0;
    s.earnedToday += granted;
    s.points += granted;
    s.totalEarned += granted;
    return granted;
}

std::int64_t CareModel::earnFromPlay(std::int64_t amount) {
    const std::string hour = LocalCalendar::hourStamp(clock_.now());
    std::int64_t granted = 0;
    change([&](CareState& s) {
        if (s.passiveHour != hour) {
            s.passiveHour = hour;
            s.passiveEarnedThisHour = 0;
        }
        // With 9 points earned this hour, a catch worth 2 pays 1. Only what credit() grants counts
        // towards the hour, and happiness rises even when nothing is paid.
        const std::int64_t allowed =
            std::max<std::int64_t>(passiveCapPerHour - s.passiveEarnedThisHour, 0);
        granted = credit(s, std::min(allowed, amount));
        s.passiveEarnedThisHour += granted;
        s.happiness = std::min(s.happiness + playHappiness, maxNeed);
    });
    return granted;
}

std::int64_t CareModel::cleanedUp() {
    return earnFromPlay(1);
}

std::int64_t CareModel::petted() {
    const CareDate now = careDate(clock_.now());
    bool earns = false;
    change([&](CareState& s) {
        s.happiness = std::min(s.happiness + pettingHappiness, maxNeed);
        // The time moves only when a petting earns, so quick petting does not put off the next
        // point. The caps in earnFromPlay() can still bring that point down to 0.
        earns = std::chrono::duration<double>(now - s.lastPetPoint).count() > petSpacingSeconds;
        if (earns)
            s.lastPetPoint = now;
    });
    return earns ? earnFromPlay(1) : 0;
}

void CareModel::finishGame(std::int64_t score) {
    std::int64_t earned = 0;
    bool newBest = false;
    change([&](CareState& s) {
        // Grants nothing, but resets gamesToday on a new day before it is read below; otherwise
        // three games yesterday would halve today's first.
        credit(s, 0);
        const std::int64_t divisor = s.gamesToday >= gamesPerDayFull ? 2 : 1;
        // Both divisions drop the remainder: a score of 25 earns 12 points, and 6 from the day's
        // fourth game on.
        earned = credit(s, score / gameScoreDivisor / divisor);
        s.gamesToday += 1;
        s.gamesPlayed += 1;
        s.bestScore = std::max(s.bestScore, score);
        s.happiness = std::min(s.happiness + gameHappiness, maxNeed);
        s.energy = std::max(s.energy - gameEnergyCost, floor);
        s.hunger = std::max(s.hunger - gameHungerCost, floor);
        newBest = score >= 1 && score >= s.bestScore;
    });
    // A low score that earns 0 while the cap has room still gets the ordinary message; the other
    // one needs the cap reached and nothing earned.
    if (earnedTodayShown() < dailyCap || earned != 0)
        setLastMessage("Score " + std::to_string(score) + ": +" + std::to_string(earned) +
                       " paw points." + (newBest ? " New best score!" : ""));
    else
        setLastMessage("Score " + std::to_string(score) +
                       ". Today's paw points are all earned; come back tomorrow.");
    lastGameEarned = earned;
    save();
}

std::int64_t CareModel::earnedTodayShown() const {
    // The stored count is reset only by the next credit(), so until then it may be an earlier
    // day's.
    return state_.earnDay == today() ? state_.earnedToday : 0;
}

std::string CareModel::moodLine(const std::string& name, const std::string& they,
                                const std::string& isAre) const {
    const std::string subject = name + " " + isAre;
    if (isHungry())
        return subject + " hungry. Time for a snack?";
    if (isTired()) {
        const char* object = they == "they" ? "them" : they == "she" ? "her" : "him";
        return subject + " sleepy. Let " + object + " nap.";
    }
    if (isSad())
        return subject + " a bit bored. Play together?";
    if (state_.happiness > thrivingHappiness && state_.hunger > thrivingHunger)
        return subject + " one happy little critter.";
    return subject + " doing fine.";
}

std::vector<Food> CareModel::foods() const {
    std::vector<Food> offered = Catalog::foods();
    if (festive_)
        offered.insert(offered.end(), Catalog::festiveFoods().begin(),
                       Catalog::festiveFoods().end());
    return offered;
}

void CareModel::finishSaving() {
    if (writer_)
        writer_->wait();
}

namespace {

// Runs on the background writer's thread too, so it works on its arguments alone and leaves the
// model's members to checkSaves(). A success records no reason, which clears an earlier failure.
bool saveRecording(SaveOutcome& outcome, const std::filesystem::path& file, std::string_view text) {
    std::string reason;
    const bool saved = CareFile::saveText(file, text, &reason);
    outcome.record(saved ? std::nullopt : std::optional(reason));
    return saved;
}

} // namespace

void CareModel::save() {
    // Without this wait, an older background write could land after this one and leave stale care
    // in the file.
    finishSaving();
    // A failed write leaves the state in memory; the next save tries again.
    if (file_)
        saveRecording(*saveOutcome_, *file_, CareStateJson::encode(state_));
    checkSaves();
}

void CareModel::saveInBackground() {
    if (!file_)
        return;
    if (!writer_)
        writer_ = std::make_unique<BackgroundFileWriter>(
            *file_,
            [outcome = saveOutcome_](const std::filesystem::path& file, std::string_view text) {
                return saveRecording(*outcome, file, text);
            });
    writer_->write(CareStateJson::encode(state_));
}

bool CareModel::has(std::string_view extraID) const {
    // Looked up in place: the care step asks every second, and a copy would allocate.
    const auto& extras = Catalog::extras();
    const auto extra = std::ranges::find(extras, extraID, &Extra::id);
    return extra != extras.end() && isUnlocked(*extra);
}

void CareModel::checkSaves() {
    auto failure = saveOutcome_->failure();
    // A disk that keeps failing for the same reason is logged and told once, not at every save.
    if (failure == saveFailure_)
        return;
    saveFailure_ = std::move(failure);
    if (saveFailure_ && saveLog_ && file_)
        saveLog_->failed(*file_, *saveFailure_);
    dlog(saveFailure_ ? "care saves fail: " + *saveFailure_ : "care saves work again");
    notify(CareChange::saving);
}

std::string CareModel::saveProblem() const {
    std::string problem = saveFailure_.value_or("");
    // The check keeps an empty text from being indexed, and the cast is needed because tolower is
    // undefined for negative char values.
    if (!problem.empty())
        problem[0] = char(std::tolower(static_cast<unsigned char>(problem[0])));
    return problem;
}

} // namespace mewlark
