/*
 * Builds pet packs on disk for tests: a folder with a pet.json and one PNG per requested pose.
 * Each pose gets the same picture of two opaque blocks on a transparent ground.
 */
#include "PackFixture.h"

#include "packs/PngFile.h"

#include <fstream>

namespace mewlark::test {

Image petPicture(int width, int height) {
    std::vector<std::uint8_t> rgba(std::size_t(width * height * 4), 0);
    auto paint = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Rows are stored one after another, four bytes to a pixel.
                auto* p = &rgba[std::size_t(y * width + x) * 4];
                p[0] = 200, p[1] = 120, p[2] = 60, p[3] = 255;
            }
    };
    // The end coordinates are exclusive. At 200 x 150 the body fills x 20 to 179 and y 75 to 149,
    // and the head x 120 to 179 and y 30 to 74, so they touch without overlapping.
    paint(width / 10, height / 2, width * 9 / 10, height);         // body
    paint(width * 6 / 10, height / 5, width * 9 / 10, height / 2); // head
    return Image(width, height, std::move(rgba));
}

void writePack(const std::filesystem::path& folder, const std::string& json,
               const std::vector<Pose>& poses, int width, int height) {
    // Must come first, since opening a file for writing does not create its folder.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "pet.json") << json;
    Image picture = petPicture(width, height);
    for (Pose pose : poses)
        PngFile::write(picture, folder / (std::string(Poses::rawValue(pose)) + ".png"));
}

// The name goes in unescaped, so a quote or backslash in it must already be in JSON form.
std::string petJson(const std::string& name) {
    return R"({"name": ")" + name + R"("})";
}

std::vector<Pose> allPoses() {
    return {Poses::all.begin(), Poses::all.end()};
}
std::vector<Pose> requiredPoses() {
    return {Poses::required.begin(), Poses::required.end()};
}

} // namespace mewlark::test
