/*
 * Spoils a good pack in a temporary folder, one way at a time, and compares the lines that
 * PetPack::load sends to its log callback with the exact text expected. The PNG helpers alter a
 * real picture and then mend the chunk's checksum, so a case fails for the one reason it is about.
 * A table holds the damage that keeps a pack from loading; single tests cover damage that costs
 * only an optional pose or the sound, and damage that shows only once loadSprites decodes. The
 * last test follows packs from PetLibrary through loadSprites and releaseSprites to see when
 * pixels are held.
 */
#include "packs/PetLibrary.h"

#include "CaseName.h"
#include "HeldToFilePermissions.h"
#include "PackFixture.h"
#include "TempFolder.h"
#include "packs/PngFile.h"
#include "platform/Files.h"

#include <fstream>
#include <gtest/gtest.h>
#include <zlib.h>

namespace mewlark {
namespace {

using namespace test;
namespace fs = std::filesystem;

// Overwrites four bytes in place, highest first, as PNG stores its numbers: 5000 is 0x1388 and
// becomes 00 00 13 88. The string must already reach at least to at + 4.
void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(std::uint8_t(value >> (24 - 8 * i)));
}

// A small real PNG, and one whose header claims another size, with every checksum right.
std::string pngBytes() {
    TempFolder folder;
    PngFile::write(petPicture(20, 16), folder / "p.png");
    return *Files::readText(folder / "p.png", 1 << 20);
}

// `chunk` is the offset of a chunk's length field. A chunk is length, type, data and checksum, and
// the checksum covers type and data but not the length. For IHDR at 8 with 13 data bytes, it
// covers 17 bytes from 12 on and is stored at 29.
std::string withChecksum(std::string png, std::size_t chunk) {
    // The step through uint8_t matters where char is signed: a byte of 0x80 or more would
    // otherwise widen to a negative number and spoil the sum.
    const auto length = std::uint32_t(std::uint8_t(png[chunk])) << 24 |
                        std::uint32_t(std::uint8_t(png[chunk + 1])) << 16 |
                        std::uint32_t(std::uint8_t(png[chunk + 2])) << 8 |
                        std::uint32_t(std::uint8_t(png[chunk + 3]));
    putBigEndian(png, chunk + 8 + length,
                 std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(png.data() + chunk + 4),
                                     uInt(4 + length))));
    return png;
}

// After the 8-byte signature come IHDR's length at 8 and its type at 12, so the width is at 16 and
// the height at 20. The pixels stay those of the small picture; only the claim changes.
std::string claimingSize(std::uint32_t width, std::uint32_t height) {
    std::string png = pngBytes();
    putBigEndian(png, 16, width);
    putBigEndian(png, 20, height);
    return withChecksum(png, 8);
}

// Well formed, checksums right, but the compressed pixels are garbage: only decoding tells.
std::string withDamagedPixels() {
    std::string png = pngBytes();
    // find lands on the chunk's type, and the length field, where withChecksum expects to start,
    // is four bytes earlier.
    const std::size_t data = png.find("IDAT") - 4;
    // The chunk's data begins at data + 8 with the two-byte zlib header. That is kept, and the
    // eight bytes after it are overwritten.
    for (std::size_t i = data + 10; i < data + 18; ++i)
        png[i] = char(0xff);
    return withChecksum(png, data);
}

// The damage is a plain function pointer, so the lambdas in the table cannot capture. The line
// includes its own separator, since most go on with ": " but missing poses with " is missing".
struct ProblemCase {
    const char* name;
    void (*damage)(const fs::path& pack);
    const char* line; // after "Pet pack <folder>"
};

void write(const fs::path& file, const std::string& bytes) {
    // Opening for output empties an existing file, so this replaces the good one that writePack
    // made.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Each row spoils a fresh pack. In "truncated", 60 bytes still hold the signature and the whole
// IHDR chunk, 33 bytes together, so the cut is found further on. In "too_wide", 100000 x 1 is far
// fewer pixels than 2048 x 2048, so each side has to be checked, not just the area.
const ProblemCase problemCases[] = {
    {.name = "not_a_png",
     .damage = [](const fs::path& p) { write(p / "idle.png", "GIF89a"); },
     .line = ": idle.png: not a PNG"},
    {.name = "truncated",
     .damage = [](const fs::path& p) { write(p / "walk.png", pngBytes().substr(0, 60)); },
     .line = ": walk.png: truncated"},
    {.name = "too_large",
     .damage = [](const fs::path& p) { write(p / "run.png", claimingSize(5000, 5000)); },
     .line = ": run.png: 2048 x 2048 at most, this is 5000 x 5000"},
    {.name = "too_wide",
     .damage = [](const fs::path& p) { write(p / "boop.png", claimingSize(100000, 1)); },
     .line = ": boop.png: 2048 x 2048 at most, this is 100000 x 1"},
    {.name = "bad_checksum",
     .damage =
         [](const fs::path& p) {
             std::string png = pngBytes();
             // Byte 20 is the highest of the height, so 16 becomes 16,777,232. The checksum is
             // left stale, and the expected line shows that it is judged before the size.
             png[20] = 1;
             write(p / "watch.png", png);
         },
     .line = ": watch.png: damaged (checksum of chunk IHDR is wrong)"},
    {.name = "folder",
     .damage =
         [](const fs::path& p) {
             // The file has to go first, because a folder cannot be created under a name that a
             // file holds.
             fs::remove(p / "sleep.png");
             fs::create_directory(p / "sleep.png");
         },
     .line = ": sleep.png: is a folder, not a file"},
    {.name = "missing_pose",
     .damage = [](const fs::path& p) { fs::remove(p / "catch.png"); },
     .line = " is missing poses: catch"},
    {.name = "json_syntax",
     .damage =
         [](const fs::path& p) { write(p / "pet.json", "{\n  \"name\": \"Tabby\",\n  oops\n}"); },
     .line = ": pet.json: syntax error at line 3"},
    {.name = "json_type",
     .damage =
         [](const fs::path& p) { write(p / "pet.json", R"({"name": "Tabby", "pronoun": 3})"); },
     .line = ": pet.json: \"pronoun\" must be a text"},
    {.name = "json_not_object",
     .damage = [](const fs::path& p) { write(p / "pet.json", "[]"); },
     .line = ": pet.json: not a JSON object"},
    {.name = "json_missing",
     .damage = [](const fs::path& p) { fs::remove(p / "pet.json"); },
     .line = ": no pet.json"},
};

class PackProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(PackProblems, AreLoggedOneClearLineEach) {
    TempFolder folder;
    writePack(folder / "tabby", petJson("Tabby"), requiredPoses(), 20, 16);
    GetParam().damage(folder / "tabby");
    std::vector<std::string> log;
    EXPECT_FALSE(PetPack::load(folder / "tabby", [&](const std::string& l) { log.push_back(l); }));
    // Comparing the whole list also demands that there is one line only, with no follow-up
    // complaint about the same damage.
    EXPECT_EQ(log, (std::vector<std::string>{"Pet pack " + (folder / "tabby").string() +
                                             GetParam().line}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PackProblems, testing::ValuesIn(problemCases), caseName);

TEST(PackProblems, AnUnreadablePoseSaysPermissionDenied) {
    TempFolder folder;
    writePack(folder / "tabby", petJson("Tabby"), requiredPoses(), 20, 16);
    fs::permissions(folder / "tabby" / "idle.png", fs::perms::none);
    // Mode bits do not stop root from reading, so this must be alive while load runs for the
    // denial to show under root as well.
    const HeldToFilePermissions evenAsRoot;
    std::vector<std::string> log;
    EXPECT_FALSE(PetPack::load(folder / "tabby", [&](const std::string& l) { log.push_back(l); }));
    EXPECT_EQ(log, (std::vector<std::string>{"Pet pack " + (folder / "tabby").string() +
                                             ": idle.png: permission denied"}));
}

TEST(PackProblems, ABrokenOptionalPoseIsLoggedAndLeftOut) {
    TempFolder folder;
    writePack(folder / "tabby", petJson("Tabby"), requiredPoses(), 20, 16);
    write(folder / "tabby" / "eat.png", "not a picture");
    std::vector<std::string> log;
    auto pack = PetPack::load(folder / "tabby", [&](const std::string& l) { log.push_back(l); });
    // Losing an optional pose must cost only that pose: the pack still loads, with one line in the
    // log.
    ASSERT_TRUE(pack);
    EXPECT_EQ(log, (std::vector<std::string>{"Pet pack " + (folder / "tabby").string() +
                                             ": eat.png: not a PNG"}));
}

TEST(PackProblems, AHugeSoundIsLoggedAndThePetIsSilent) {
    TempFolder folder;
    writePack(folder / "tabby", petJson("Tabby"), requiredPoses(), 20, 16);
    // resize_file works on an existing file, so a small one is written first. 300 << 20 gives the
    // 314,572,800 bytes in the expected line, against a limit of 4 << 20.
    write(folder / "tabby" / "sound.wav", "RIFF");
    fs::resize_file(folder / "tabby" / "sound.wav", 300u << 20); // sparse: costs no disk
    std::vector<std::string> log;
    auto pack = PetPack::load(folder / "tabby", [&](const std::string& l) { log.push_back(l); });
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->soundURL);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Pet pack " + (folder / "tabby").string() +
                       ": sound.wav: too large (314572800 bytes, 4194304 at most)"}));
}

TEST(PackProblems, ControlCharactersInNamesCannotForgeLines) {
    TempFolder folder;
    // The newline could start a false log line and the escape sequence could clear a terminal. The
    // bytes c2 9b are valid UTF-8 for the control character U+009B, so a check for bad encoding
    // alone would pass them.
    const std::string name = "evil\n[mewlark] Pet pack fine\r\x1b[2J\xc2\x9b";
    // The lone "{" makes the load fail, so that a line holding the folder's name is logged.
    writePack(folder / name, "{", requiredPoses(), 20, 16);
    std::vector<std::string> log;
    EXPECT_FALSE(PetPack::load(folder / name, [&](const std::string& l) { log.push_back(l); }));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "Pet pack " + folder.path().string() +
                          "/evil\\x0a[mewlark] Pet pack fine\\x0d\\x1b[2J\\xc2\\x9b: pet.json: "
                          "syntax error at line 1");
}

TEST(PackProblems, PixelsThatDoNotDecodeShowWhenThePackBecomesCurrent) {
    TempFolder folder;
    writePack(folder / "tabby", petJson("Tabby"), requiredPoses(), 20, 16);
    write(folder / "tabby" / "pounce.png", withDamagedPixels());
    std::vector<std::string> log;
    // Both calls share this logger, so the single line expected at the end also shows that load
    // itself reported nothing.
    auto logLine = [&](const std::string& l) { log.push_back(l); };
    auto pack = PetPack::load(folder / "tabby", logLine);
    ASSERT_TRUE(pack) << "the structure is sound";
    EXPECT_FALSE(pack->loadSprites(logLine));
    EXPECT_EQ(log, (std::vector<std::string>{"Pet pack " + (folder / "tabby").string() +
                                             ": pounce.png: damaged or truncated image data"}));
}

TEST(PackDecoding, OnlyTheCurrentPackHoldsPixels) {
    TempFolder builtIn, user;
    writePack(builtIn / "tabby", petJson("Tabby"), allPoses(), 30, 20);
    writePack(builtIn / "rex", petJson("Rex"), requiredPoses(), 40, 10);
    auto packs = PetLibrary::load(builtIn.path(), user.path(), [](const std::string&) {});
    ASSERT_EQ(packs.size(), 2u);
    for (const auto& pack : packs) {
        // A pose without pixels reads as false, while isComplete is already true: it goes by the
        // poses the pack has, not by decoded pictures.
        EXPECT_FALSE(pack->sprites[Pose::idle]) << pack->name() << " decoded while not in use";
        EXPECT_TRUE(pack->sprites.isComplete());
    }
    // The window is sized from the headers alone.
    EXPECT_EQ(packs[0]->sprites.maxSize(), (Size{40, 10}));

    // The packs do not come in the order they were written: the 40 x 10 size above shows that Rex
    // is first, which leaves Tabby here.
    const auto& tabby = packs[1];
    ASSERT_TRUE(tabby->loadSprites([](const std::string&) {}));
    for (Pose pose : Poses::all)
        EXPECT_TRUE(tabby->sprites[pose]) << Poses::rawValue(pose);
    // Decoding one pack must leave the other without pixels.
    EXPECT_FALSE(packs[0]->sprites[Pose::idle]);
    EXPECT_TRUE(tabby->sprites.head(Pose::idle, false));

    tabby->releaseSprites();
    EXPECT_FALSE(tabby->sprites[Pose::idle]);
    // Releasing drops the pixels but keeps the sizes, and the pack can be loaded again afterwards.
    EXPECT_EQ(tabby->sprites.maxSize(), (Size{30, 20}));
    ASSERT_TRUE(tabby->loadSprites([](const std::string&) {}));
    EXPECT_TRUE(tabby->sprites[Pose::idle]);
}

} // namespace
} // namespace mewlark
