/*
 * Checks how a failed care save is reported: logged once through a shared CareSaveLog, kept as
 * text in saveProblem and announced to subscribers as CareChange::saving. The fixture collects the
 * log lines and the announced changes so that the tests can count them. The outcome of a
 * background save reaches the model in two steps, finishSaving and then checkSaves.
 */
#include "CareFixture.h"

#include <algorithm>

namespace mewlark {
namespace {

using namespace test;
namespace fs = std::filesystem;

// A folder stands where the care file goes, so every save fails, for root too, until it is taken
// away.
class CareSaveFailure : public CareFixture {
  protected:
    // Declared before log, so it is still there when log, whose callback appends to it, is
    // destroyed.
    std::vector<std::string> logLines;
    CareSaveLog log{[this](const std::string& line) { logLines.push_back(line); }};
    std::vector<CareChange> heard;

    void breakFile(const std::string& petID = "tabby") {
        // Clears a saved file or an empty folder left by an earlier call, since no folder can be
        // made where a file stands.
        fs::remove(careFile(petID));
        fs::create_directories(careFile(petID));
    }
    void mendFile() { fs::remove(careFile()); }
    std::unique_ptr<CareModel> openBroken(const std::string& petID = "tabby") {
        breakFile(petID);
        auto model = std::make_unique<CareModel>(petID, clock, user.path(), &log);
        // Subscribed after construction, so heard misses whatever the constructor's own save
        // announces.
        listening.push_back(model->subscribe([this](CareChange what) { heard.push_back(what); }));
        return model;
    }
    std::vector<CareSubscription> listening;
    int heardSaving() const { return int(std::ranges::count(heard, CareChange::saving)); }
};

TEST_F(CareSaveFailure, TheFirstFailureIsLoggedOnceWithTheFileAndTheReason) {
    auto model = openBroken(); // the daily bonus saves at once
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "Cannot save the care file " + careFile().string() +
                               ": Is a directory (trying again at every save)");
    EXPECT_EQ(model->saveProblem(), "is a directory");

    model->save();
    model->saveInBackground();
    model->finishSaving();
    model->checkSaves();
    // Both models share one log, so rex adds no line but still has a problem text of its own.
    auto rex = openBroken("rex");
    EXPECT_EQ(logLines.size(), 1u) << "once a run, for every pet";
    EXPECT_FALSE(rex->saveProblem().empty());
}

TEST_F(CareSaveFailure, TheWarningGoesWhenASaveWorksAgain) {
    auto model = openBroken();
    heard.clear();
    mendFile();
    model->earnFromPlay(5);
    model->save();
    EXPECT_EQ(model->saveProblem(), "");
    // Whichever call saves first clears the problem, and a further good save announces nothing.
    EXPECT_EQ(heardSaving(), 1);
    EXPECT_EQ(stored(), model->state());
}

TEST_F(CareSaveFailure, BackgroundSavesAreTakenInByTheCareStep) {
    auto model = openBroken();
    mendFile();
    model->save();
    heard.clear();

    breakFile();
    model->saveInBackground();
    model->finishSaving();
    EXPECT_EQ(model->saveProblem(), "") << "told on the main thread only";
    model->checkSaves();
    EXPECT_NE(model->saveProblem(), "");
    model->checkSaves();
    EXPECT_EQ(heardSaving(), 1) << "told once, not every second";

    mendFile();
    model->saveInBackground();
    model->finishSaving();
    model->checkSaves();
    EXPECT_EQ(model->saveProblem(), "");
    // One for the failure and one for the recovery, as heard is not cleared in between.
    EXPECT_EQ(heardSaving(), 2);
}

} // namespace
} // namespace mewlark
