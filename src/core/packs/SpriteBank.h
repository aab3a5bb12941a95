#pragma once

#include "geometry/Geometry.h"
#include "packs/Pose.h"
#include "platform/Image.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mewlark {

// Where the top of the head is in a pose image: pixels, origin at the image's bottom centre.
struct HeadPosition {
    Point point;
    double width = 0;
    friend bool operator==(const HeadPosition&, const HeadPosition&) = default;
};

// The pose images of one pack, their common size, and a cached head finder. Building a bank only
// looks at the files' structure; the pixels are decoded on demand, for the pack in use, so that
// installed packs cost no memory until they are shown.
class SpriteBank {
  public:
    // A pose file that is there but cannot be used, and why, in words for the pack's author.
    struct Problem {
        Pose pose;
        std::string reason;
        friend bool operator==(const Problem&, const Problem&) = default;
    };

    // Checks every pose file of the folder without decoding it.
    explicit SpriteBank(const std::filesystem::path& folder);
    SpriteBank() = default;

    // Decodes the usable pose files; one that fails now is dropped, its reason added to the
    // problems. Returns those new problems. Nothing happens when the pixels are already there.
    std::vector<Problem> decode();
    // Gives the pixels back; the sizes, the missing poses and the problems stay.
    void release();

    void set(Pose pose, Image image);
    // Nothing until decoded.
    const Image* operator[](Pose pose) const;
    Size maxSize() const { return maxSize_; }

    std::vector<Pose> missing() const;
    bool isComplete() const { return missing().empty(); }
    const std::vector<Problem>& problems() const { return problems_; }

    // Searches the side of the image the pet faces. Found positions are remembered per bank;
    // a failed search is tried again next time.
    std::optional<HeadPosition> head(Pose pose, bool facesLeft) const;

  private:
    void drop(Pose pose, std::string reason);
    void updateMaxSize();

    std::filesystem::path folder_;
    std::array<std::optional<Size>, Poses::all.size()> sizes_; // the usable poses
    std::array<std::optional<Image>, Poses::all.size()> images_;
    std::vector<Problem> problems_;
    Size maxSize_;
    mutable std::array<std::optional<HeadPosition>, Poses::all.size() * 2> headCache_;
};

// The head search on one image, uncached.
std::optional<HeadPosition> findHead(const Image& image, Pose pose, bool facesLeft);

} // namespace mewlark
