/*
 * Keeps a pack's pose images in two stages: the constructor inspects the files and records sizes
 * and problems, and decode() later unpacks the pixels. A pose counts as usable while it has an
 * entry in sizes_, which missing(), updateMaxSize() and decode() all go by. release() takes a bank
 * with a folder back to the first stage, so decode() can run again. head() caches what findHead()
 * works out from the pixels, and set() and release() clear those entries.
 */
#include "packs/SpriteBank.h"

#include "packs/Ears.h"
#include "packs/PngFile.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <string>

namespace mewlark {

namespace {

// A pose being unpacked holds its whole file besides its pixels, and a stranger's pack may have
// files as large as the pixels: as many poses unpack side by side as keep their files within this.
constexpr std::uintmax_t unpackingFileBytes = 64u << 20;

std::filesystem::path poseFile(const std::filesystem::path& folder, Pose pose) {
    return folder / (std::string(Poses::rawValue(pose)) + ".png");
}

// Divides the budget by the largest file, as each decoder may hold one of that size: 20 MiB gives
// 3 decoders. A file beyond the budget still gets one, and an empty list none. Starting at 1
// avoids a division by zero.
std::size_t decoderCount(const std::filesystem::path& folder, const std::vector<Pose>& poses) {
    std::uintmax_t largest = 1;
    for (Pose pose : poses) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(poseFile(folder, pose), error);
        if (!error)
            largest = std::max(largest, size);
    }
    return std::min<std::uintmax_t>(poses.size(),
                                    std::max<std::uintmax_t>(1, unpackingFileBytes / largest));
}

} // namespace

SpriteBank::SpriteBank(const std::filesystem::path& folder) : folder_(folder) {
    Files::FileBytes file;
    for (Pose pose : Poses::all) {
        const auto inspection = PngFile::inspectFile(poseFile(folder, pose), file);
        // A missing file leaves neither a size nor a problem; missing() reports it if the pose is
        // required.
        if (inspection.usable())
            sizes_[Poses::index(pose)] = Size{double(inspection.width), double(inspection.height)};
        else if (!inspection.missing)
            problems_.push_back({pose, inspection.problem});
    }
    updateMaxSize();
}

std::vector<SpriteBank::Problem> SpriteBank::decode() {
    std::vector<Problem> found;
    if (folder_.empty())
        return found;
    std::vector<Pose> wanted;
    for (Pose pose : Poses::all)
        if (sizes_[Poses::index(pose)] && !images_[Poses::index(pose)])
            wanted.push_back(pose);
    // Unpacking the poses is most of the launch before the pet shows: they unpack side by side.
    std::array<std::optional<Image>, Poses::all.size()> decoded;
    // Each decoder claims the next index atomically and writes only that pose's slot, so the slots
    // need no lock.
    std::atomic<std::size_t> next = 0;
    const auto decodeRest = [&] {
        Files::FileBytes file;
        for (std::size_t k = next++; k < wanted.size(); k = next++)
            decoded[Poses::index(wanted[k])] = PngFile::read(poseFile(folder_, wanted[k]), file);
    };
    {
        // These futures wait for their decoders on destruction, so no thread outlives the locals
        // it captured by reference, even when starting another one throws.
        std::vector<std::future<void>> decoders;
        for (std::size_t n = decoderCount(folder_, wanted); n > 0; --n)
            decoders.push_back(std::async(std::launch::async, decodeRest));
        for (auto& decoder : decoders)
            decoder.get();
    }
    for (Pose pose : wanted) {
        const std::size_t i = Poses::index(pose);
        auto& image = decoded[i];
        // The file may have been replaced since the constructor measured it, and maxSize() already
        // counts on the old size.
        if (image && image->width() == sizes_[i]->width && image->height() == sizes_[i]->height) {
            images_[i] = std::move(*image);
            continue;
        }
        found.push_back({pose, image ? "changed since the pack was loaded"
                                     : "damaged or truncated image data"});
        // Without its size the pose is not tried again by the next decode().
        drop(pose, found.back().reason);
    }
    return found;
}

void SpriteBank::release() {
    // Only a bank that can decode its pixels again may give them away.
    if (folder_.empty())
        return;
    for (auto& image : images_)
        image.reset();
    headCache_ = {};
}

void SpriteBank::drop(Pose pose, std::string reason) {
    sizes_[Poses::index(pose)].reset();
    problems_.push_back({pose, std::move(reason)});
    updateMaxSize();
}

// Starts from zero, since a dropped pose may have been the largest. Width and height are taken
// separately: 100 x 50 and 60 x 80 give 100 x 80.
void SpriteBank::updateMaxSize() {
    maxSize_ = {};
    for (const auto& size : sizes_)
        if (size) {
            maxSize_.width = std::max(maxSize_.width, size->width);
            maxSize_.height = std::max(maxSize_.height, size->height);
        }
}

void SpriteBank::set(Pose pose, Image image) {
    sizes_[Poses::index(pose)] = Size{double(image.width()), double(image.height())};
    images_[Poses::index(pose)] = std::move(image);
    // Both directions were measured on the old image.
    headCache_[Poses::index(pose) * 2] = std::nullopt;
    headCache_[Poses::index(pose) * 2 + 1] = std::nullopt;
    updateMaxSize();
}

// Points into the bank's own storage, so it must not be kept across release().
const Image* SpriteBank::operator[](Pose pose) const {
    const auto& image = images_[Poses::index(pose)];
    return image ? &*image : nullptr;
}

std::vector<Pose> SpriteBank::missing() const {
    std::vector<Pose> result;
    for (Pose pose : Poses::required)
        if (!sizes_[Poses::index(pose)])
            result.push_back(pose);
    return result;
}

std::optional<HeadPosition> SpriteBank::head(Pose pose, bool facesLeft) const {
    auto& cached = headCache_[Poses::index(pose) * 2 + (facesLeft ? 1 : 0)];
    if (cached)
        return cached;
    const Image* image = (*this)[pose];
    if (!image)
        return std::nullopt;
    cached = findHead(*image, pose, facesLeft);
    return cached;
}

namespace {

// The share of the image's width, from the side the pet faces, in which the head is sought.
double headShare(Pose pose) {
    switch (pose) {
    case Pose::walk:
        return 0.42;
    case Pose::run:
        return 0.4;
    case Pose::pounce:
        return 0.45;
    case Pose::sleep:
        return 0.3;
    case Pose::eat:
        return 0.2;
    case Pose::squat:
        return 0.45;
    default:
        return 1.0;
    }
}

} // namespace

std::optional<HeadPosition> findHead(const Image& image, Pose pose, bool facesLeft) {
    const int w = image.width();
    const int h = image.height();
    const double share = headShare(pose);
    // For a run image 101 wide, share 0.4 searches columns 60 to 100 facing right and 0 to 40
    // facing left.
    const int firstColumn = facesLeft ? 0 : int((1 - share) * w);
    const int lastColumn = facesLeft ? std::min(int(share * w), w - 1) : w - 1;
    auto opaque = [&](int x, int y) { return isOpaque(image, x, y); };

    int top = -1;
    for (int y = 0; y < h && top < 0; ++y) {
        int count = 0;
        for (int x = firstColumn; x <= lastColumn && count < 2; ++x)
            count += opaque(x, y) ? 1 : 0;
        // A single stray pixel does not make a head.
        if (count >= 2)
            top = y;
    }
    if (top < 0)
        return std::nullopt;

    int band = int(0.16 * h);
    if (band < 5)
        band = 4;
    const int bandEnd = std::min(top + band, h);
    // The bounds start crossed, so the first opaque pixel sets both.
    int minX = lastColumn;
    int maxX = firstColumn;
    for (int y = top; y < bandEnd; ++y)
        for (int x = firstColumn; x <= lastColumn; ++x)
            if (opaque(x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }

    // Pointed ears go under the hat: its brim sits on the skull between them, as wide as both.
    const auto ears = findEars(image, top, bandEnd, firstColumn, lastColumn);
    if (ears) {
        minX = ears->left;
        maxX = ears->right;
    }
    double width = maxX - minX;
    // The hat stays between 22% and 42% of the image's height: at height 101, a span of 10 becomes
    // 22 and one of 60 becomes 42.
    width = std::max(width, double(int(0.22 * h)));
    width = std::min(width, double(int(0.42 * h)));
    // Rows count down from the top but the result counts up from the bottom: height 200 and top 20
    // give 180, less 14 to sink the hat onto the head.
    const double y = ears ? h - ears->crown - 0.025 * h : (h - top) - 0.07 * h;
    Point point{(minX + maxX) / 2.0 - w / 2.0, y};
    return HeadPosition{point, width};
}

} // namespace mewlark
