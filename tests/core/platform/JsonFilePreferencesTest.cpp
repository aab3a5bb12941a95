/*
 * Checks a preference store that keeps its values in a JSON file and writes every change straight
 * through. The tests work in a temporary folder and look at both sides: what the getters return
 * and what the file holds. They also cover damaged files, failed writes and leftover temporary
 * files.
 */
#include "platform/JsonFilePreferences.h"

#include "TempFolder.h"
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace mewlark {
namespace {

using test::TempFolder;

// The text is dereferenced unchecked, so call this once the file exists. Reading is limited to 1
// << 20 bytes, and parse throws on malformed JSON.
nlohmann::json fileContents(const std::filesystem::path& file) {
    return nlohmann::json::parse(*Files::readText(file, 1 << 20));
}

TEST(JsonFilePreferences, WritesThroughWithTheStoredTypes) {
    TempFolder folder;
    auto file = folder / "config/Mewlark/settings.json";
    {
        // The test creates no config/Mewlark folders, so the store has to make them itself.
        JsonFilePreferences store(file);
        store.setNumber("size", 1.2);
        store.setBoolean("sound", false);
        store.setText("petID", "cat");
        store.setBoolean("christmas", true);
        store.remove("christmas");
    }
    EXPECT_EQ(fileContents(file),
              (nlohmann::json{{"size", 1.2}, {"sound", false}, {"petID", "cat"}}));
    JsonFilePreferences reread(file);
    EXPECT_EQ(reread.number("size"), 1.2);
    // Comparing with false demands a stored value that is false, whereas EXPECT_FALSE on the
    // optional, as for "christmas" below, demands that there is none.
    EXPECT_EQ(reread.boolean("sound"), false);
    EXPECT_EQ(reread.text("petID"), "cat");
    EXPECT_FALSE(reread.boolean("christmas"));
}

TEST(JsonFilePreferences, WrongTypesReadAsNothing) {
    TempFolder folder;
    auto file = folder.write("settings.json", R"({"size": "big", "sound": 1, "petID": 4})");
    JsonFilePreferences store(file);
    EXPECT_FALSE(store.number("size"));
    EXPECT_FALSE(store.boolean("sound"));
    EXPECT_FALSE(store.text("petID"));
    EXPECT_FALSE(store.number("absent"));
}

TEST(JsonFilePreferences, CorruptFilesStartEmpty) {
    TempFolder folder;
    // In turn: an object cut short, valid JSON whose root is not an object, an empty file, and
    // bytes that are not text.
    for (const char* contents : {"{\"size\": 1.2", "[1, 2]", "", "\x89PNG"}) {
        auto file = folder.write("settings.json", contents);
        JsonFilePreferences store(file);
        EXPECT_FALSE(store.number("size")) << contents;
        store.setNumber("speed", 1.6);
        EXPECT_EQ(fileContents(file), (nlohmann::json{{"speed", 1.6}}));
    }
}

TEST(JsonFilePreferences, FailedWriteKeepsTheValueAndTheNextWriteCatchesUp) {
    TempFolder folder;
    auto file = folder / "settings.json";
    JsonFilePreferences store(file);
    // Made after the store has opened, so loading is unaffected and just the write fails.
    std::filesystem::create_directory(file); // a folder in the way makes the rename fail
    store.setNumber("size", 0.4);
    EXPECT_EQ(store.number("size"), 0.4);
    std::filesystem::remove(file);
    store.setBoolean("sound", false);
    // Each write stores the whole set of values, which is how the earlier size reaches the disk
    // together with sound.
    EXPECT_EQ(fileContents(file), (nlohmann::json{{"size", 0.4}, {"sound", false}}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary files left behind";
}

TEST(JsonFilePreferences, ANumberTooLargeForADoubleSpoilsOnlyItsOwnKey) {
    TempFolder folder;
    // A double ends near 1.8e308, so 1e400 cannot be represented. The neighbouring keys must
    // survive it.
    auto file = folder.write("settings.json", R"({"size": 1e400, "sound": false, "petID": "rex"})");
    JsonFilePreferences store(file);
    EXPECT_FALSE(store.number("size"));
    EXPECT_EQ(store.boolean("sound"), false);
    EXPECT_EQ(store.text("petID"), "rex");
}

TEST(JsonFilePreferences, OpeningRemovesOnlyItsOwnLeftoverTemporaryFiles) {
    TempFolder folder;
    // A leftover is the store's own file name, a dot and six characters. The .bak file has the
    // wrong ending and the care-tabby one belongs to another file, so both stay.
    folder.write("settings.json.Ab3dE9", "{");
    folder.write("settings.json.bak", "{}");
    folder.write("care-tabby.json.Ab3dE9", "{");
    JsonFilePreferences store(folder / "settings.json");
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.Ab3dE9"));
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json.bak"));
    EXPECT_TRUE(std::filesystem::exists(folder / "care-tabby.json.Ab3dE9"));
}

} // namespace
} // namespace mewlark
