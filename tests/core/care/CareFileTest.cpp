/*
 * Checks how a pet's care state gets to disk and back: the file name made from a pet id, reading
 * damaged or odd JSON, saving directly and in the background, file modes, and clearing of
 * temporary files. Apart from the path test, each test writes to a temporary folder of its own. A
 * model opened on an empty folder holds 40 points, 30 fresh plus the first day's bonus of 10, and
 * saves them while it is being built, so the file exists before a test calls save().
 */
#include "CareFixture.h"
#include "platform/DebugLog.h"
#include "platform/Files.h"

#include <algorithm>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace mewlark {
namespace {

using namespace test;

TEST(CareFilePath, NoPetIdLeavesTheUserFolder) {
    struct Case {
        const char* id;
        const char* fileName; // empty: no file at all
    };
    // The slash, the percent sign and the newline turn into %XX, while spaces and UTF-8 bytes
    // stay. Escaping the percent sign itself keeps the ids "50%2F" and "50/" from sharing one
    // file. ".." needs no escape, because the prefix makes it part of an ordinary name.
    const Case cases[] = {
        {"tabby", "care-tabby.json"},
        {"Rex the dog", "care-Rex the dog.json"},
        {"chat-\xC3\xA9", "care-chat-\xC3\xA9.json"},
        {"..", "care-...json"},
        {"../../evil", "care-..%2F..%2Fevil.json"},
        {"/etc/passwd", "care-%2Fetc%2Fpasswd.json"},
        {"50%2F", "care-50%252F.json"},
        {"new\nline", "care-new%0Aline.json"},
        {"", ""},
    };
    const std::filesystem::path folder = "/home/someone/.local/share/Mewlark";
    for (const auto& c : cases) {
        auto file = CareFile::path(folder, c.id);
        EXPECT_EQ(file ? file->filename().string() : "", c.fileName) << c.id;
        if (file) {
            EXPECT_EQ(file->parent_path(), folder) << c.id;
        }
    }
}

TEST_F(CareFixture, TwoPetsKeepTwoFiles) {
    auto tabby = open("tabby");
    tabby->earnFromPlay(5);
    tabby->save();
    auto rex = open("rex");
    EXPECT_EQ(rex->state().points, 40);
    EXPECT_EQ(stored("tabby")->points, 45);
}

TEST_F(CareFixture, AnUnreadableFileIsKeptAsisBeforeTheNextSave) {
    const std::string damaged = "{\"points\": 9000, \"inventory\": {\"fi";
    user.write("care-tabby.json", damaged);
    setDebugLogEnabled(true);
    // The log goes to stdout, so the capture has to start before the model is built, which is when
    // the damaged file is read and copied.
    testing::internal::CaptureStdout();
    auto model = open();
    const std::string log = testing::internal::GetCapturedStdout();
    setDebugLogEnabled(false);

    EXPECT_EQ(model->state().points, 40);
    EXPECT_NE(log.find("kept a copy at " + careFile().string() + ".bad"), std::string::npos) << log;
    EXPECT_EQ(Files::readText(careFile().string() + ".bad", 1000), damaged);
    EXPECT_EQ(stored(), model->state()); // the bonus was saved over the damaged file
}

TEST_F(CareFixture, BadValuesInAReadableFileLeaveNoCopy) {
    user.write("care-tabby.json", R"({"points":"lots","streak":2})");
    open();
    EXPECT_FALSE(std::filesystem::exists(careFile().string() + ".bad"));
}

TEST_F(CareFixture, ANumberTooLargeForADoubleSpoilsOnlyItsOwnKey) {
    user.write("care-tabby.json", R"({"hunger":1e400,"points":500,"streak":3})");
    // Read before open(), which adds the bonus and saves over the file. 1e400 is valid JSON but
    // beyond a double's range of about 1.8e308, so hunger falls back to its default while the
    // other keys load.
    const CareState state = *stored();
    EXPECT_EQ(state.points, 500);
    EXPECT_EQ(state.streak, 3);
    EXPECT_EQ(state.hunger, CareState{}.hunger);
    open();
    EXPECT_FALSE(std::filesystem::exists(careFile().string() + ".bad"));
}

TEST_F(CareFixture, ABackgroundSaveReachesTheFileBeforeTheNextSaveAndTheModelsEnd) {
    auto model = open();
    model->earnFromPlay(5);
    model->saveInBackground();
    model->finishSaving();
    EXPECT_EQ(stored()->points, 45);
    model->earnFromPlay(1);
    model->saveInBackground();
    model->earnFromPlay(1);
    model->save(); // after the background one, never overtaken by it
    EXPECT_EQ(stored()->points, 47);
    model->earnFromPlay(1);
    model->saveInBackground();
    // Destroying the model has to wait for the pending write, since the next line reads the file
    // at once and expects the 48th point in it.
    model.reset();
    EXPECT_EQ(stored()->points, 48);
}

TEST(CareFileSave, ANewFileIsPrivateAndAReplacedOneKeepsItsMode) {
    namespace fs = std::filesystem;
    TempFolder folder;
    const fs::path file = folder / "care-tabby.json";
    ASSERT_TRUE(CareFile::save(file, CareState{}));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Differs from the mode a new file gets, so a save that reset the mode would show.
    const fs::perms chosen = fs::perms::owner_read | fs::perms::owner_write |
                             fs::perms::group_read | fs::perms::others_read;
    fs::permissions(file, chosen);
    ASSERT_TRUE(CareFile::save(file, CareState{}));
    EXPECT_EQ(fs::status(file).permissions(), chosen);
}

TEST(CareFileLeftovers, OnlyTheTemporaryFilesOfCareFilesGo) {
    TempFolder folder;
    // Only the first two match: "care-", a name, ".json." and exactly six letters or digits. The
    // others have five or seven characters, a hyphen, another prefix, no such ending, or lie in a
    // subfolder.
    for (const char* name : {"care-tabby.json.a1B2c3", "care-rex the dog.json.ZZZZZZ",
                             "care-tabby.json", "care-tabby.json.bad", "care-tabby.json.a1B2c",
                             "care-tabby.json.a1B2c3d", "care-x.json.a1-2c3", "notes.json.a1B2c3",
                             "settings.json.a1B2c3", "Pets/care-y.json.a1B2c3"})
        folder.write(name, "x");
    EXPECT_EQ(CareFile::removeLeftovers(folder.path()), 2);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        if (entry.is_regular_file())
            left.push_back(std::filesystem::relative(entry.path(), folder.path()).string());
    // Directory iteration has no set order. Sorting compares bytes, so the capital P comes first.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Pets/care-y.json.a1B2c3", "care-tabby.json",
                                              "care-tabby.json.a1B2c", "care-tabby.json.a1B2c3d",
                                              "care-tabby.json.bad", "care-x.json.a1-2c3",
                                              "notes.json.a1B2c3", "settings.json.a1B2c3"}));
}

TEST_F(CareFixture, AFailedSaveIsTriedAgainByTheNextOne) {
    const auto folder = user.path() / "Mewlark";
    std::filesystem::create_directories(folder.parent_path());
    user.write("Mewlark", "a file where the folder should be");
    // The constructor's own save fails here, because a plain file stands where the folder should
    // be.
    CareModel model("tabby", clock, folder);
    std::filesystem::remove(folder);
    // The state has not changed since the failed save, so a model that took itself for saved would
    // write nothing. The save must also create the folder, which is gone by now.
    model.save();
    EXPECT_EQ(CareFile::load(*CareFile::path(folder, "tabby"), now()), model.state());
}

// A state big enough that writing it takes a while, so kills land in the middle of writes.
CareState bulkyState(std::int64_t points) {
    CareState state = CareState::createdAt(CareDate{});
    state.points = points;
    for (int i = 0; i < 5000; ++i)
        state.inventory["food-" + std::to_string(i)] = i;
    return state;
}

TEST(CareFileCrash, KillingASaveLeavesEitherTheOldOrTheNewFile) {
    TempFolder folder;
    const auto file = *CareFile::path(folder.path(), "tabby");
    const CareState states[] = {bulkyState(1), bulkyState(2)};
    const std::string texts[] = {CareStateJson::encode(states[0]),
                                 CareStateJson::encode(states[1])};
    // Puts a whole file in place first, so a child killed before its first save still leaves
    // something valid to read.
    ASSERT_TRUE(CareFile::save(file, states[0]));

    const auto seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    for (int round = 0; round < 60; ++round) {
        const pid_t saver = ::fork();
        // Stops before kill(), where a pid of -1 would signal every process this one may signal.
        ASSERT_GE(saver, 0);
        // The child never leaves this loop, so it cannot run the rest of the test or remove the
        // shared folder; only the kill ends it.
        if (saver == 0)
            for (int i = 0;; ++i)
                CareFile::save(file, states[i % 2]);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        const auto text = Files::readText(file, 1u << 20);
        // A missing file equals neither text and is reported as 0 bytes.
        ASSERT_TRUE(text == texts[0] || text == texts[1])
            << "round " << round << ", seed " << seed << ", " << (text ? text->size() : 0)
            << " bytes";
    }
}

} // namespace
} // namespace mewlark
