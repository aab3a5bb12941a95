/*
 * Checks what a PetPack derives from its info and from the files in its folder. The tests of
 * pronouns, species and facing build a pack in memory through packWith, while the loading tests
 * write a small pack into a TempFolder, call PetPack::load and look at the result or the logged
 * lines. The folder has to be filled before load, and each loading test has its own, so no files
 * carry over.
 */
#include "packs/PetPack.h"
#include "CaseName.h"

#include "PackFixture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using namespace test;

// The tests that use this look at answers worked out from info, so they need no folder on disk,
// and the id, the path and the two empty arguments do not matter.
PetPack packWith(PetInfo info) {
    return PetPack("id", "/nowhere", std::move(info), {}, {});
}

struct PronounCase {
    const char* name;
    std::optional<std::string> pronoun;
    const char* they;
    const char* them;
    const char* isAre;
};

class PetPackPronouns : public testing::TestWithParam<PronounCase> {};

// she and he bring their own object forms, her and him. Another pronoun stands as written and
// takes them and is, so She gives She, them, is. Without a pronoun the verb turns plural: they,
// them, are.
TEST_P(PetPackPronouns, FollowThePronounCaseSensitively) {
    const auto& c = GetParam();
    PetPack pack = packWith({"Miso", std::nullopt, c.pronoun, std::nullopt});
    EXPECT_EQ(pack.they(), c.they);
    EXPECT_EQ(pack.them(), c.them);
    EXPECT_EQ(pack.isAre(), c.isAre);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PetPackPronouns,
    testing::Values(
        PronounCase{.name = "She", .pronoun = "she", .they = "she", .them = "her", .isAre = "is"},
        PronounCase{.name = "He", .pronoun = "he", .they = "he", .them = "him", .isAre = "is"},
        PronounCase{.name = "None",
                    .pronoun = std::nullopt,
                    .they = "they",
                    .them = "them",
                    .isAre = "are"},
        PronounCase{
            .name = "CapitalShe", .pronoun = "She", .they = "She", .them = "them", .isAre = "is"},
        PronounCase{.name = "Xe", .pronoun = "xe", .they = "xe", .them = "them", .isAre = "is"}),
    test::caseName);

// Blanks are not trimmed, so DOG is a dog but dog with a trailing space is not. A missing species
// counts as no dog.
TEST(PetPack, IsDogIgnoresLetterCaseButNotBlanks) {
    EXPECT_TRUE(packWith({"A", "Dog", {}, {}}).isDog());
    EXPECT_TRUE(packWith({"A", "DOG", {}, {}}).isDog());
    EXPECT_FALSE(packWith({"A", "dog ", {}, {}}).isDog());
    EXPECT_FALSE(packWith({"A", std::nullopt, {}, {}}).isDog());
}

TEST(PetPack, OnlyTheSleepPoseCanFaceLeft) {
    for (std::optional<bool> sleepFacesLeft :
         {std::optional<bool>(), std::optional(true), std::optional(false)}) {
        PetPack pack = packWith({"A", {}, {}, sleepFacesLeft});
        // -1 is left and 1 is right. An unset flag counts as true, so a sleeping pet faces left
        // unless its info says false.
        EXPECT_EQ(pack.nativeFacing(Pose::sleep), sleepFacesLeft.value_or(true) ? -1 : 1);
        for (Pose pose : Poses::all) {
            if (pose != Pose::sleep) {
                EXPECT_EQ(pack.nativeFacing(pose), 1);
            }
        }
    }
}

TEST(PetPack, MissingRequiredPosesAreLoggedInOrder) {
    TempFolder folder;
    std::vector<Pose> poses;
    for (Pose pose : Poses::all)
        if (pose != Pose::sleep && pose != Pose::caught)
            poses.push_back(pose);
    writePack(folder / "tabby", petJson("Tabby"), poses, 20, 16);
    std::vector<std::string> log;
    EXPECT_FALSE(PetPack::load(folder / "tabby", [&](const std::string& l) { log.push_back(l); }));
    ASSERT_EQ(log.size(), 1u);
    // The message uses the file stems, so Pose::caught appears as catch, and one line names both
    // gaps instead of stopping at the first.
    EXPECT_EQ(log[0],
              "Pet pack " + (folder / "tabby").string() + " is missing poses: sleep, catch");
}

TEST(PetPack, SoundPrefersWavAndOptionalPosesMayBeMissing) {
    TempFolder folder;
    writePack(folder / "tabby", petJson("Tabby"), requiredPoses(), 20, 16);
    // The mp3 is written first, so the order of writing cannot explain why the wav wins. One
    // letter is enough content, as load accepts a sound file without real audio in it.
    folder.write("tabby/sound.mp3", "x");
    folder.write("tabby/sound.wav", "x");
    auto pack = PetPack::load(folder / "tabby", [](const std::string&) {});
    ASSERT_TRUE(pack);
    // The id comes from the folder, not from the name, which has a capital T.
    EXPECT_EQ(pack->id, "tabby");
    EXPECT_EQ(pack->soundURL, folder / "tabby" / "sound.wav");
    EXPECT_FALSE(pack->sprites[Pose::eat]);
}

// Each sound format the pack may use, with every format it is preferred over beside it.
struct SoundCase {
    const char* name;
    std::vector<const char*> files;
};

class PetPackSound : public testing::TestWithParam<SoundCase> {};

// Each case drops the winner of the one before, so together the five fix the whole order: wav,
// mp3, m4a, aiff, caf.
TEST_P(PetPackSound, TheFirstFormatInOrderOfPreferenceIsUsed) {
    TempFolder folder;
    writePack(folder / "tabby", petJson("Tabby"), requiredPoses(), 20, 16);
    for (const char* file : GetParam().files)
        folder.write(std::string("tabby/") + file, "x");
    const auto pack = PetPack::load(folder / "tabby", [](const std::string&) {});
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->soundURL, folder / "tabby" / GetParam().files.front());
}

INSTANTIATE_TEST_SUITE_P(
    , PetPackSound,
    testing::Values(
        SoundCase{.name = "wav",
                  .files = {"sound.wav", "sound.mp3", "sound.m4a", "sound.aiff", "sound.caf"}},
        SoundCase{.name = "mp3", .files = {"sound.mp3", "sound.m4a", "sound.aiff", "sound.caf"}},
        SoundCase{.name = "m4a", .files = {"sound.m4a", "sound.aiff", "sound.caf"}},
        SoundCase{.name = "aiff", .files = {"sound.aiff", "sound.caf"}},
        SoundCase{.name = "caf", .files = {"sound.caf"}}),
    test::caseName);

// ogg is not an accepted format, so the pack loads but soundURL stays empty.
TEST(PetPack, NoSoundFileMeansNoSound) {
    TempFolder folder;
    writePack(folder / "tabby", petJson("Tabby"), requiredPoses(), 20, 16);
    folder.write("tabby/sound.ogg", "x");
    EXPECT_FALSE(PetPack::load(folder / "tabby", [](const std::string&) {})->soundURL);
}

} // namespace
} // namespace mewlark
