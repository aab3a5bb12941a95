/*
 * Checks how packs from the built-in place and the user's place are merged, filtered, sorted and
 * logged, using real folders on disk. The fixture writes packs into either place, and its load
 * gathers the library's log lines in a member the tests can inspect. The last tests call the name
 * comparison directly, with and without a locale.
 */
#include "packs/PetLibrary.h"

#include "HeldToFilePermissions.h"
#include "PackFixture.h"
#include "TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;
namespace fs = std::filesystem;

// googletest builds a fresh fixture for each test, so the folders start empty and the log holds
// only that test's lines.
class PetLibraryTest : public testing::Test {
  protected:
    TempFolder builtIn;
    TempFolder user;
    std::vector<std::string> log;

    fs::path userPets() const { return PetLibrary::userPetsFolder(user.path()); }
    void pack(const fs::path& place, const std::string& folder, const std::string& name) {
        writePack(place / folder, petJson(name), requiredPoses(), 12, 10);
    }
    std::vector<PetPackRef> load() {
        return PetLibrary::load(builtIn.path(), user.path(),
                                [this](const std::string& line) { log.push_back(line); });
    }
    static std::vector<std::string> names(const std::vector<PetPackRef>& packs) {
        std::vector<std::string> result;
        for (const auto& p : packs)
            result.push_back(p->name());
        return result;
    }
};

TEST_F(PetLibraryTest, CreatesTheUserPetsFolderAndFindsNothingInEmptyPlaces) {
    EXPECT_TRUE(load().empty());
    // Nothing in this test made the folder, so the load has to have created it.
    EXPECT_TRUE(fs::is_directory(userPets()));
}

// Packs are matched by folder name, here tabby, not by the name in pet.json, which differs between
// the two.
TEST_F(PetLibraryTest, UserPackWinsOverBuiltInPackOfTheSameFolderName) {
    pack(builtIn.path(), "tabby", "Built-in Tabby");
    pack(userPets(), "tabby", "My Tabby");
    auto packs = load();
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]->name(), "My Tabby");
}

// A leading dot alone does not hide a pack: .hidden is listed, and only the staging folder is
// passed over.
TEST_F(PetLibraryTest, PassesOverAPackStillBeingAdded) {
    pack(userPets(), ".pip.staging-a1B2c3", "Half Pip");
    pack(userPets(), ".hidden", "Hidden");
    EXPECT_EQ(names(load()), std::vector<std::string>{"Hidden"});
}

// The names run against the folder order a, b, c, and the user's pack comes first, so the two
// places are sorted together rather than one after the other.
TEST_F(PetLibraryTest, SortsByNameIgnoringCase) {
    pack(builtIn.path(), "a", "charlie");
    pack(builtIn.path(), "b", "bella");
    pack(userPets(), "c", "Alfie");
    EXPECT_EQ(names(load()), (std::vector<std::string>{"Alfie", "bella", "charlie"}));
}

TEST_F(PetLibraryTest, SkipsFilesInvalidPacksAndUnreadableFolders) {
    pack(builtIn.path(), "good", "Good");
    builtIn.write("plain-file", "not a folder");
    builtIn.write("no-name/pet.json", R"({"name": null})");
    writePack(builtIn / "not-png", petJson("Fake"), requiredPoses(), 12, 10);
    builtIn.write("not-png/idle.png", "this is not a picture");
    auto found = PetLibrary::scan(builtIn.path(), user.path(),
                                  [this](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(names(found.packs), (std::vector<std::string>{"Good"}));
    // Counts no-name and not-png. The plain file is neither counted nor logged, as it is no pack
    // folder at all.
    EXPECT_EQ(found.unusable, 2u);
    // Directory iteration has no fixed order, so the lines are sorted before comparing.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "Pet pack " + (builtIn / "no-name").string() + ": pet.json: \"name\" is missing",
                  "Pet pack " + (builtIn / "not-png").string() + ": idle.png: not a PNG"}));
}

TEST_F(PetLibraryTest, SurvivesSymlinkLoopsAndLockedFolders) {
    pack(userPets(), "good", "Good");
    // A link to itself can never be resolved, so asking for its status gives an error rather than
    // a file type.
    fs::create_directory_symlink(userPets() / "loop", userPets() / "loop");
    pack(userPets(), "locked", "Locked");
    fs::permissions(userPets() / "locked", fs::perms::none);
    // The lambda ends the guard's life as soon as loading is done, before the permissions are
    // changed back.
    auto packs = [&] {
        const HeldToFilePermissions evenAsRoot;
        return load();
    }();
    // An ordinary user cannot list or empty a folder without permission bits, so the owner's
    // rights are restored before the check.
    fs::permissions(userPets() / "locked", fs::perms::owner_all);
    // A locked folder's pack is simply not there.
    EXPECT_EQ(names(packs), (std::vector<std::string>{"Good"}));
}

TEST(PetLibraryNames, CompareWithoutCase) {
    EXPECT_TRUE(PetLibrary::namesAscending("Alfie", "bella"));
    EXPECT_FALSE(PetLibrary::namesAscending("bella", "Alfie"));
    // Names that differ only in case must compare false both ways. Sorting needs this: if each
    // came before the other, the order would be invalid.
    EXPECT_FALSE(PetLibrary::namesAscending("Miso", "miso"));
    EXPECT_FALSE(PetLibrary::namesAscending("miso", "Miso"));
}

TEST(PetLibraryNames, FollowTheLocalesCollation) {
    // Constructing a named locale throws std::runtime_error where the system does not have it
    // installed.
    const std::locale english("en_US.UTF-8");
    std::vector<std::string> names = {"Zoe", "\xc3\x89mile", "emma", "Bella", "\xc3\xa9lodie"};
    std::stable_sort(names.begin(), names.end(), [&](const auto& a, const auto& b) {
        return PetLibrary::namesAscending(a, b, english);
    });
    // An accented e sorts as an e: the l of the second name precedes the m of the third, and the i
    // there precedes the second m of emma. By bytes, both accented names would follow Zoe.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Bella", "\xc3\xa9lodie", "\xc3\x89mile", "emma", "Zoe"}));
    EXPECT_FALSE(PetLibrary::namesAscending("\xc3\x89mile", "\xc3\xa9mile", english));
    EXPECT_FALSE(PetLibrary::namesAscending("\xc3\xa9mile", "\xc3\x89mile", english));
    // The C locale has no collation to speak of: code points, still without case.
    EXPECT_TRUE(PetLibrary::namesAscending("Zoe", "\xc3\x89mile", std::locale::classic()));
    // By plain code points a capital B (0x42) would precede a small a (0x61), so this holds only
    // because case is ignored.
    EXPECT_TRUE(PetLibrary::namesAscending("alfie", "Bella", std::locale::classic()));
}

} // namespace
} // namespace mewlark
