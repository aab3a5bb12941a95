/*
 * Checks the report that tells a pack's author whether the app will load the pack, why not, and
 * what else looks odd. Most cases start from a good pack in a temporary folder, spoil one thing
 * and look for the matching reason or warning. Reasons go with a pack that is skipped, while
 * warnings leave it loadable. The same pack is then loaded the way the app does it, to hold the
 * report to the app's own log lines. Further tests cover a good pack, the JSON form and the
 * starter pack, which must pass the same check.
 */
#include "packs/PackCheck.h"

#include "CaseName.h"
#include "PackFixture.h"
#include "TempFolder.h"
#include "packs/PetPack.h"
#include "packs/PngFile.h"
#include "packs/StarterPack.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace mewlark {
namespace {

using namespace test;
namespace fs = std::filesystem;

// A mono 8-bit WAV of the given length at 8000 samples a second.
void writeWav(const fs::path& file, double seconds) {
    // One byte per sample, so this is both the number of samples and the size of the data: 7.5 s
    // make 60000.
    const auto data = std::uint32_t(seconds * 8000);
    // Writes a number in the given count of bytes with the lowest first, as WAV needs: 8000 is
    // 0x1F40 and comes out as 40 1F 00 00.
    auto le = [](std::uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += char(v >> (8 * i));
        return out;
    };
    // The size after RIFF leaves out the first 8 bytes, so it is 36 for the rest of the headers
    // plus the data. Samples of 128 are silence, as 8-bit WAV samples are unsigned. The stream is
    // a temporary, so the file is closed when the statement ends and can be read at once.
    std::ofstream(file, std::ios::binary)
        << "RIFF" << le(36 + data, 4) << "WAVE"
        << "fmt " << le(16, 4) << le(1, 2) << le(1, 2) << le(8000, 4) << le(8000, 4) << le(1, 2)
        << le(8, 2) << "data" << le(data, 4) << std::string(data, char(128));
}

// A picture painted by `solid(x, y)`.
Image painted(int w, int h, const std::function<bool(int, int)>& solid) {
    // Starts fully transparent, and only the alpha of solid pixels is set, so they come out black.
    std::vector<std::uint8_t> rgba(std::size_t(w * h * 4), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (solid(x, y))
                rgba[std::size_t(y * w + x) * 4 + 3] = 255;
    return Image(w, h, std::move(rgba));
}

void writePose(const fs::path& pack, const char* stem, const Image& image) {
    PngFile::write(image, pack / (std::string(stem) + ".png"));
}

// The pet picture with `rows` see-through rows added under its feet.
Image floating(int rows) {
    const Image pet = petPicture(200, 150);
    // The row is tested first, because the pet picture has only 150 rows and must not be asked for
    // a pixel below them. A pixel with even a little alpha comes out fully opaque.
    return painted(200, 150 + rows, [&](int x, int y) { return y < 150 && pet.alphaAt(x, y); });
}

// The kind decides how the other texts are used. For a reason, the words must be everything that
// follows the pack's path, and the file is not looked at. For a warning, the kind and file must
// match exactly, and the words need only occur in the message.
struct CheckCase {
    const char* name;
    std::function<void(const fs::path& pack)> spoil;
    bool loads;
    const char* kind; // a warning's kind, or "" for a reason the app would skip the pack
    const char* file;
    const char* words;
};

class PackCheckFinds : public testing::TestWithParam<CheckCase> {
  protected:
    // The user folder comes before the pack path below, which is made from it.
    TempFolder builtIn, user;
    fs::path pack = user / "pip";

    // Writes all poses and a short sound, so that what a case spoils is not mixed up with other
    // trouble. The built-in cat is there for the cases where a name or folder clashes with it.
    void SetUp() override {
        writePack(builtIn / "cat", R"({"name": "Mochi", "species": "cat"})", allPoses());
        writePack(pack, R"({"name": "Pip", "species": "Cat"})", allPoses());
        writeWav(pack / "sound.wav", 1);
    }
};

TEST_P(PackCheckFinds, WhatTheAuthorMustHear) {
    const auto& c = GetParam();
    c.spoil(pack);
    // One case renames the pack's folder to cat, after which the old path is gone and the new one
    // must be checked. A pack replaced by a plain file still exists and keeps its path.
    const fs::path checked = fs::exists(pack) ? pack : user / "cat";
    const PackReport report = PackCheck::check(checked, builtIn.path());
    EXPECT_EQ(report.loads, c.loads);
    const std::string all = PackCheck::text(report);
    if (std::string(c.kind).empty()) {
        // Built in full and compared as a whole line, so a change in a reason's wording fails here
        // even if the meaning stays.
        const std::string line = "Pet pack " + checked.string() + c.words;
        EXPECT_NE(std::find(report.reasons.begin(), report.reasons.end(), line),
                  report.reasons.end())
            << "wanted: " << line << "\ngot:\n"
            << all;
    } else {
        EXPECT_TRUE(std::any_of(report.warnings.begin(), report.warnings.end(),
                                [&](const PackWarning& w) {
                                    return w.kind == c.kind && w.file == c.file &&
                                           w.message.find(c.words) != std::string::npos;
                                }))
            << all;
    }
    // Whatever the app logs when it loads the pack is among the reasons, word for word. (The
    // app never looks into what is not a folder.)
    if (!fs::is_directory(checked))
        return;
    std::vector<std::string> logged;
    const SystemLog log = [&](const std::string& line) { logged.push_back(line); };
    // Sprites are loaded only if the pack itself could be, as in the app. With a broken pet.json
    // the log therefore ends there, while the report may hold more reasons. The check goes one
    // way: each logged line must be reported, but not the reverse.
    if (auto loaded = PetPack::load(checked, log))
        loaded->loadSprites(log);
    for (const auto& line : logged)
        EXPECT_NE(std::find(report.reasons.begin(), report.reasons.end(), line),
                  report.reasons.end())
            << line;
}

// The returned function keeps its own copy of the list, since it is called long after this call
// has ended.
const auto removing = [](std::vector<std::string> files) {
    return [files](const fs::path& pack) {
        for (const auto& file : files)
            fs::remove(pack / file);
    };
};
// Keeps only the pointer, so it must be given text that outlives the test run, such as a string
// literal. Opening the stream empties the pet.json that SetUp wrote.
const auto petJsonOf = [](const char* json) {
    return [json](const fs::path& pack) { std::ofstream(pack / "pet.json") << json; };
};

// The cases that do not load come first and expect reasons, the others expect warnings. A case
// asks only for its own finding, so further ones in the same report do not fail it. The built-in
// name is matched without regard to case: mochi clashes with Mochi.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackCheckFinds,
    testing::Values(
        CheckCase{.name = "NoPetJson",
                  .spoil = removing({"pet.json"}),
                  .loads = false,
                  .kind = "",
                  .file = "",
                  .words = ": no pet.json"},
        CheckCase{.name = "NameMissing",
                  .spoil = petJsonOf(R"({"species": "cat"})"),
                  .loads = false,
                  .kind = "",
                  .file = "",
                  .words = ": pet.json: \"name\" is missing"},
        CheckCase{.name = "MissingPoses",
                  .spoil = removing({"sleep.png", "catch.png"}),
                  .loads = false,
                  .kind = "",
                  .file = "",
                  .words = " is missing poses: sleep, catch"},
        // The app stops at pet.json; the check goes on to the poses.
        CheckCase{.name = "BadJsonAndNoIdle",
                  .spoil =
                      [](const fs::path& p) {
                          // Spoils two things at once, to show that the unreadable JSON does not
                          // keep the missing pose from being reported.
                          std::ofstream(p / "pet.json") << "{";
                          fs::remove(p / "idle.png");
                      },
                  .loads = false,
                  .kind = "",
                  .file = "",
                  .words = " is missing poses: idle"},
        CheckCase{.name = "NotAPng",
                  .spoil = [](const fs::path& p) { std::ofstream(p / "walk.png") << "GIF89a"; },
                  .loads = false,
                  .kind = "",
                  .file = "",
                  .words = ": walk.png: not a PNG"},
        CheckCase{.name = "NotAFolder",
                  .spoil =
                      [](const fs::path& p) {
                          // The folder has to go first, because a file cannot be created at a path
                          // that a folder still holds.
                          fs::remove_all(p);
                          std::ofstream(p) << "hello";
                      },
                  .loads = false,
                  .kind = "",
                  .file = "",
                  .words = ": not a folder"},
        CheckCase{
            .name = "BigWalk",
            .spoil =
                [](const fs::path& p) { PngFile::write(petPicture(400, 300), p / "walk.png"); },
            .loads = true,
            .kind = "size",
            .file = "walk.png",
            .words = "is 400 x 300, idle.png 200 x 150"},
        CheckCase{.name = "Floating",
                  .spoil = [](const fs::path& p) { writePose(p, "idle", floating(20)); },
                  .loads = true,
                  .kind = "feet",
                  .file = "idle.png",
                  .words = "the feet stop 20 rows above the bottom edge"},
        CheckCase{.name = "Blank",
                  .spoil =
                      [](const fs::path& p) {
                          writePose(p, "squat", painted(200, 150, [](int, int) { return false; }));
                      },
                  .loads = true,
                  .kind = "blank",
                  .file = "squat.png",
                  .words = "has no solid pixel"},
        CheckCase{.name = "Boxed",
                  .spoil =
                      [](const fs::path& p) {
                          // Every pixel is opaque up to the edges, as in a picture saved with its
                          // background.
                          writePose(p, "run", painted(200, 150, [](int, int) { return true; }));
                      },
                  .loads = true,
                  .kind = "background",
                  .file = "run.png",
                  .words = "not transparent"},
        CheckCase{.name = "NoHead",
                  .spoil =
                      [](const fs::path& p) {
                          // One dot a row: never two side by side for the hat to sit on.
                          writePose(p, "watch",
                                    painted(200, 150, [](int x, int y) { return x == y % 200; }));
                      },
                  .loads = true,
                  .kind = "head",
                  .file = "watch.png",
                  .words = "finds no head"},
        CheckCase{.name = "Huge",
                  .spoil =
                      [](const fs::path& p) {
                          // All poses get the same size, so none differs from idle and the finding
                          // is about the size itself. The name is passed as a bare pointer, so it
                          // must end in a null byte.
                          for (Pose pose : Poses::all)
                              writePose(p, Poses::rawValue(pose).data(), petPicture(640, 480));
                      },
                  .loads = true,
                  .kind = "reach",
                  .file = "idle.png",
                  .words = "640 pixels wide"},
        CheckCase{.name = "NoSound",
                  .spoil = removing({"sound.wav"}),
                  .loads = true,
                  .kind = "sound",
                  .file = "",
                  .words = "no sound.wav"},
        CheckCase{.name = "LongSound",
                  .spoil = [](const fs::path& p) { writeWav(p / "sound.wav", 7.5); },
                  .loads = true,
                  .kind = "sound",
                  .file = "sound.wav",
                  .words = "plays for 7.5 s"},
        CheckCase{.name = "UnknownKey",
                  .spoil = petJsonOf(R"({"name": "Pip", "colour": "red", "//": "a note"})"),
                  .loads = true,
                  .kind = "key",
                  .file = "pet.json",
                  .words = "unknown key \"colour\""},
        CheckCase{.name = "Fox",
                  .spoil = petJsonOf(R"({"name": "Pip", "species": "fox"})"),
                  .loads = true,
                  .kind = "species",
                  .file = "pet.json",
                  .words = "species \"fox\" is neither cat nor dog"},
        CheckCase{.name = "BuiltInName",
                  .spoil = petJsonOf(R"({"name": "mochi"})"),
                  .loads = true,
                  .kind = "name",
                  .file = "pet.json",
                  .words = "the name \"mochi\" is a built-in pet's too"},
        CheckCase{.name = "BuiltInFolder",
                  .spoil = [](const fs::path& p) { fs::rename(p, p.parent_path() / "cat"); },
                  .loads = true,
                  .kind = "folder",
                  .file = "",
                  .words = "the folder name \"cat\" is the built-in Mochi's"}),
    caseName);

TEST(PackCheck, FindsNothingToSayAboutAGoodPack) {
    TempFolder builtIn, user;
    // Leaves out the species, which the text then gives as cat, and carries a "//" key, which is
    // taken as a note and not reported as unknown. The built-in folder is empty, so no name can
    // clash.
    writePack(user / "pip", R"({"name": "Pip", "//": "a note"})", allPoses());
    writeWav(user / "pip" / "sound.wav", 0.5);
    const PackReport report = PackCheck::check(user / "pip", builtIn.path());
    EXPECT_TRUE(report.loads);
    EXPECT_EQ(report.poses, 10);
    EXPECT_TRUE(report.reasons.empty());
    EXPECT_TRUE(report.warnings.empty()) << PackCheck::text(report);
    EXPECT_EQ(PackCheck::text(report),
              (user / "pip").string() +
                  ": Mewlark loads this pack: Pip (cat), 10 poses, 0 warnings\n");
}

TEST(PackCheck, SaysTheSameInJson) {
    TempFolder builtIn, user;
    // Has only the eight required poses and no sound. With exactly two warnings expected below,
    // the absence of the optional poses is shown to raise none.
    writePack(user / "pip", R"({"name": "Pip", "colour": "red"})", requiredPoses());
    const auto json =
        nlohmann::json::parse(PackCheck::json(PackCheck::check(user / "pip", builtIn.path())));
    EXPECT_EQ(json["loads"], true);
    EXPECT_EQ(json["name"], "Pip");
    // The JSON tells that the pack names no species, where the text report would print cat.
    EXPECT_EQ(json["species"], nullptr);
    EXPECT_EQ(json["poses"], 8);
    ASSERT_EQ(json["warnings"].size(), 2u); // the key and the missing sound
    EXPECT_EQ(json["warnings"][0]["kind"], "key");
    EXPECT_EQ(json["warnings"][0]["file"], "pet.json");
    EXPECT_EQ(json["warnings"][1]["kind"], "sound");

    // Turns the loadable pack into one that is skipped, and the JSON must carry the same reason
    // line as the text.
    fs::remove(user / "pip" / "idle.png");
    const auto skipped =
        nlohmann::json::parse(PackCheck::json(PackCheck::check(user / "pip", builtIn.path())));
    EXPECT_EQ(skipped["loads"], false);
    EXPECT_EQ(skipped["reasons"], nlohmann::json::array({"Pet pack " + (user / "pip").string() +
                                                         " is missing poses: idle"}));
}

// The starter pack is the shipped pet's art: an author starts from a pack without a warning.
TEST(StarterPack, ChecksCleanAndNeverOverwrites) {
    TempFolder user;
    for (const char* pet : {"cat", "dog"}) {
        // The prefix matters: the shipped pets also serve as the built-in ones in this check, and
        // a folder called cat would draw the warning about built-in folder names.
        const fs::path folder = user / (std::string("my") + pet);
        // The result is the error text, and an empty one means success. An assertion stops the
        // test here, since the checks below need the folder.
        ASSERT_EQ(StarterPack::write(folder, fs::path(MEWLARK_SHIPPED_PETS) / pet), "");
        const PackReport report = PackCheck::check(folder, MEWLARK_SHIPPED_PETS);
        EXPECT_TRUE(report.loads);
        EXPECT_EQ(report.poses, 10);
        EXPECT_TRUE(report.warnings.empty()) << PackCheck::text(report);
        ASSERT_TRUE(report.info);
        // The pet's name comes from the folder's, with a capital first letter: mycat becomes
        // Mycat.
        EXPECT_EQ(report.info->name, std::string("My") + pet);
        EXPECT_EQ(report.info->species, pet);
    }
    // Taken before the second write, so that an unchanged time shows that the refused call left
    // the existing pet.json alone.
    const auto before = fs::last_write_time(user / "mycat" / "pet.json");
    EXPECT_EQ(StarterPack::write(user / "mycat", fs::path(MEWLARK_SHIPPED_PETS) / "cat"),
              (user / "mycat").string() + " already exists: a new pack needs a new folder");
    EXPECT_EQ(fs::last_write_time(user / "mycat" / "pet.json"), before);
    // Counts what lies in the user folder after two packs written and one refused: just mycat and
    // mydog.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(user.path()))
        ++entries;
    EXPECT_EQ(entries, 2u); // no staging folder left behind
}

} // namespace
} // namespace mewlark
