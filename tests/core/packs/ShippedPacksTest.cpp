// The packs that ship with the program, as the build made them from resources/Pets.

#include "packs/PetLibrary.h"

#include "CaseName.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mewlark {
namespace {

namespace fs = std::filesystem;

const fs::path shippedPets = MEWLARK_SHIPPED_PETS;

struct ShippedPack {
    const char* name; // named after its folder
    bool isDog;
};

const ShippedPack shippedPacks[] = {{.name = "cat", .isDog = false},
                                    {.name = "dog", .isDog = true}};

// What the tests need to know of a WAV file: its format and its samples.
struct Wav {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

// Starts at the highest byte and shifts it up as the lower ones follow, so the bytes 10 02 in hex
// give 0x0210, or 528. The cast to unsigned char matters where char is signed: a byte of 0xff
// would otherwise widen to all ones and overwrite the bytes above it. The caller must make sure
// that at + count stays within bytes.
std::uint32_t littleEndian(const std::vector<char>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Walks the RIFF chunks; fails the test on a malformed file.
Wav readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    Wav wav;
    // The size test comes first, so neither memcmp reads past the end of a short file. A file that
    // cannot be opened arrives here as an empty vector and fails too.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        ADD_FAILURE() << file << " is not a RIFF/WAVE file";
        return wav;
    }
    // Begins after the 12-byte RIFF header and goes on while a full 8-byte chunk header fits.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            ADD_FAILURE() << file << ": chunk " << id << " runs past the end";
            return wav;
        }
        // 16 bytes cover the fields read below, the last of which ends at body + 16.
        if (id == "fmt " && size >= 16) {
            wav.format = littleEndian(bytes, body, 2);
            wav.channels = littleEndian(bytes, body + 2, 2);
            wav.sampleRate = littleEndian(bytes, body + 4, 4);
            wav.bitsPerSample = littleEndian(bytes, body + 14, 2);
        } else if (id == "data") {
            // Takes the samples as 16-bit whatever the format chunk says, so the caller has to
            // check bitsPerSample before it trusts their values. An odd last byte is left out: a
            // size of 5 gives two samples.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, body + i, 2)));
        }
        // RIFF pads a chunk of odd size with one byte, so a size of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    return wav;
}

class ShippedPacks : public testing::TestWithParam<ShippedPack> {
  protected:
    fs::path folder() const { return shippedPets / GetParam().name; }

    // Uses EXPECT, as GoogleTest's ASSERT macros need a function that returns void. Callers
    // therefore check the pointer themselves before they go on.
    PetPackRef load() {
        auto logLine = [this](const std::string& line) { log.push_back(line); };
        auto pack = PetPack::load(folder(), logLine);
        EXPECT_TRUE(pack && pack->loadSprites(logLine));
        // log.front() is evaluated just on failure, when log holds at least one line.
        EXPECT_TRUE(log.empty()) << log.front();
        return pack;
    }

    std::vector<std::string> log;
};

TEST_P(ShippedPacks, LoadsCompleteWithItsSound) {
    auto pack = load();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->isDog(), GetParam().isDog);
    EXPECT_FALSE(pack->name().empty());
    // This takes in eat and squat, which a pack may otherwise leave out.
    for (Pose pose : Poses::all)
        EXPECT_TRUE(pack->sprites[pose]) << Poses::rawValue(pose);
    EXPECT_EQ(pack->soundURL, folder() / "sound.wav");
}

TEST_P(ShippedPacks, ImagesAreAboutTheSizeTheWindowAndReachAssume) {
    auto pack = load();
    ASSERT_TRUE(pack);
    const Size size = pack->sprites.maxSize();
    // Allows 180 to 220 across and 135 to 165 in height.
    EXPECT_NEAR(size.width, 200, 20);
    EXPECT_NEAR(size.height, 150, 15);
    for (Pose pose : Poses::all) {
        if (const Image* image = pack->sprites[pose]) {
            // An image narrower than the widest one fails, so the poses have to share one width.
            EXPECT_EQ(image->width(), size.width) << Poses::rawValue(pose);
        }
    }
}

// The feet point is the bottom centre of the image, so every pose stands on its bottom row.
TEST_P(ShippedPacks, EveryPoseStandsOnTheBottomRow) {
    auto pack = load();
    ASSERT_TRUE(pack);
    for (Pose pose : Poses::all) {
        const Image* image = pack->sprites[pose];
        ASSERT_TRUE(image);
        bool touches = false;
        // Stops at the first pixel that is more than half opaque. Faint edge pixels, with an alpha
        // of 128 or less, do not count as standing.
        for (int x = 0; x < image->width() && !touches; ++x)
            touches = image->alphaAt(x, image->height() - 1) > 128;
        EXPECT_TRUE(touches) << Poses::rawValue(pose);
    }
}

// A tail or paw that rises above the head on the facing side would get the santa hat instead.
TEST_P(ShippedPacks, HeadIsFoundOnTheFacingSideOfEveryPose) {
    auto pack = load();
    ASSERT_TRUE(pack);
    for (Pose pose : Poses::all) {
        const double facing = pack->nativeFacing(pose);
        auto head = pack->sprites.head(pose, facing < 0);
        ASSERT_TRUE(head) << Poses::rawValue(pose);
        // The sign of x gives the side: with facing -1, a head at x = -30 gives 30 and passes,
        // while one at x = 30 gives -30 and fails.
        EXPECT_GT(head->point.x * facing, 0) << Poses::rawValue(pose);
        EXPECT_GT(head->point.y, 0) << Poses::rawValue(pose);
    }
}

TEST_P(ShippedPacks, SoundIsShortUnclippedMonoPcm) {
    const Wav wav = readWav(folder() / "sound.wav");
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    ASSERT_GT(wav.sampleRate, 0u);
    ASSERT_FALSE(wav.samples.empty());
    // With one channel, fewer samples than the sample rate means less than a second.
    EXPECT_LT(wav.samples.size(), wav.sampleRate);
    const auto [low, high] = std::minmax_element(wav.samples.begin(), wav.samples.end());
    EXPECT_TRUE(*low != 0 || *high != 0) << "silent";
    // A sample at either end of the 16-bit range counts as clipped, so the values may run from
    // -32767 to 32766.
    EXPECT_GT(*low, INT16_MIN) << "clipped";
    EXPECT_LT(*high, INT16_MAX) << "clipped";
}

INSTANTIATE_TEST_SUITE_P(Pets, ShippedPacks, testing::ValuesIn(shippedPacks), test::caseName);

// The user folder is empty, so the list comes from the shipped folder alone. The ids are sorted
// because their order is not what is tested here.
TEST(ShippedPacksLibrary, ListsBothBuiltInPets) {
    test::TempFolder user;
    std::vector<std::string> log;
    auto packs = PetLibrary::load(shippedPets, user.path(),
                                  [&](const std::string& line) { log.push_back(line); });
    EXPECT_TRUE(log.empty());
    std::vector<std::string> ids;
    for (const auto& pack : packs)
        ids.push_back(pack->id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"cat", "dog"}));
}

} // namespace
} // namespace mewlark
