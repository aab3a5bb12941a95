/*
 * Writes pictures as PNG and reads them back, then feeds the decoder damaged, oversized and
 * foreign bytes that it must refuse. The refusals start from the bytes of a good file, so each
 * differs from a valid one in a known way.
 */
#include "packs/PngFile.h"

#include "PackFixture.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <zlib.h>

namespace mewlark {
namespace {

using namespace test;

// The empty braces are the end-of-stream iterator. A file that cannot be opened gives an empty
// vector.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(value >> (24 - 8 * i));
}

TEST(PngFile, RoundTripsPixels) {
    TempFolder folder;
    Image picture = petPicture(30, 20);
    ASSERT_TRUE(PngFile::write(picture, folder / "p.png"));
    auto read = PngFile::read(folder / "p.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), 30);
    EXPECT_EQ(read->height(), 20);
    // Byte for byte, so a lossy conversion of colour or alpha on the way would show.
    EXPECT_EQ(read->rgba(), picture.rgba());
}

TEST(PngFile, RefusesBrokenAndOversizedFiles) {
    TempFolder folder;
    ASSERT_TRUE(PngFile::write(petPicture(30, 20), folder / "p.png"));
    auto good = fileBytes(folder / "p.png");

    auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + long(good.size() / 2));
    EXPECT_FALSE(PngFile::decode(truncated));

    // The header claims 100000 x 100000 pixels (with a valid checksum): refused before decoding.
    auto bomb = good;
    // Width and height are the first fields of the IHDR data, at 16 and 20. Its CRC at 29 covers
    // 17 bytes from 12 on: the 4-byte type and 13 bytes of data. Decoded at four bytes a pixel,
    // this size would need 40 GB.
    putBigEndian(bomb, 16, 100000);
    putBigEndian(bomb, 20, 100000);
    putBigEndian(bomb, 29, std::uint32_t(crc32(0, bomb.data() + 12, 17)));
    EXPECT_FALSE(PngFile::decode(bomb));

    const std::string text = "GIF89a not a png";
    EXPECT_FALSE(
        PngFile::decode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
    EXPECT_FALSE(PngFile::decode({}));
    EXPECT_FALSE(PngFile::read(folder / "absent.png"));
    EXPECT_FALSE(PngFile::read(folder.path())); // a folder named like a file
}

// The limit itself is still allowed. A height of 1 keeps the picture small while its width is as
// large as it may be.
TEST(PngFile, AcceptsTheLargestAllowedSize) {
    TempFolder folder;
    Image wide(PngFile::maxDimension, 1,
               std::vector<std::uint8_t>(std::size_t(PngFile::maxDimension) * 4, 255));
    ASSERT_TRUE(PngFile::write(wide, folder / "wide.png"));
    EXPECT_TRUE(PngFile::read(folder / "wide.png"));
}

} // namespace
} // namespace mewlark
