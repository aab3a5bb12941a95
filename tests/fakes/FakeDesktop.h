#pragma once

#include "platform/Desktop.h"

#include <functional>
#include <utility>
#include <vector>

namespace mewlark::test {

class FakeDesktop : public Desktop {
  public:
    std::vector<Screen> screenList{{{{0, 0}, {1440, 900}}, {{0, 25}, {1440, 875}}}};
    Point pointerAt{700, 400};
    // A desktop that asks ahead answers with the pointer as it was when asked, once the answer
    // comes.
    bool asksAhead = false;
    bool answerComes = true;
    int asks = 0;
    std::optional<Point> asked;
    // Reads that wait for the pointer as it is.
    mutable int pointerReads = 0;
    bool leftButton = false;
    Cursor cursor = Cursor::arrow;
    int activations = 0;
    std::vector<std::pair<std::string, std::string>> alerts;
    std::vector<Tone> alertTones; // one for each of the alerts
    // The questions asked, and the answer every one gets.
    std::vector<std::pair<std::string, std::string>> questions;
    bool confirms = true;
    // What the file chooser hands back (nothing: cancelled), and how often it opened.
    std::optional<std::filesystem::path> chosenFile;
    int fileChoosers = 0;
    std::vector<std::filesystem::path> openedFolders;
    bool fileManager = true; // whether a file manager shows the folders opened
    std::vector<std::string> logLines;
    bool terminated = false;
    // Tasks handed to runLater, with their delays; a test runs them when it wants.
    std::vector<std::pair<double, std::function<void()>>> later;

    std::vector<Screen> screens() const override { return screenList; }
    std::optional<Screen> mainScreen() const override {
        if (screenList.empty())
            return std::nullopt;
        return screenList.front();
    }
    Point pointer() const override {
        ++pointerReads;
        return pointerAt;
    }
    bool askPointer() override {
        if (!asksAhead)
            return false;
        ++asks;
        asked = pointerAt;
        return true;
    }
    std::optional<Point> pointerAnswer() override {
        return answerComes ? std::exchange(asked, std::nullopt) : std::nullopt;
    }
    bool leftButtonDown() const override { return leftButton; }
    void setCursor(Cursor c) override { cursor = c; }
    void activateApp() override { ++activations; }
    void alert(const std::string& message, const std::string& informative, Tone tone) override {
        alerts.emplace_back(message, informative);
        alertTones.push_back(tone);
    }
    bool confirm(const std::string& message, const std::string& informative, const std::string&,
                 Risk) override {
        questions.emplace_back(message, informative);
        return confirms;
    }
    std::optional<std::filesystem::path> chooseFile(const std::string&,
                                                    const std::vector<std::string>&) override {
        ++fileChoosers;
        return chosenFile;
    }
    void openFolder(const std::filesystem::path& folder, std::function<void()> failed) override {
        openedFolders.push_back(folder);
        if (!fileManager && failed)
            failed();
    }
    void systemLog(const std::string& line) override { logLines.push_back(line); }
    void terminate() override { terminated = true; }
    void runLater(double seconds, std::function<void()> task) override {
        later.emplace_back(seconds, std::move(task));
    }
};

} // namespace mewlark::test
