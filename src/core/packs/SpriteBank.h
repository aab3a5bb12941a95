#pragma once

#include "geometry/Geometry.h"
#include "packs/Pose.h"
#include "platform/Image.h"

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

namespace mewlark {

// Where the top of the head is in a pose image: pixels, origin at the image's bottom centre.
struct HeadPosition {
    Point point;
    double width = 0;
    friend bool operator==(const HeadPosition&, const HeadPosition&) = default;
};

// The decoded pose images of one pack, their common size, and a cached head finder.
class SpriteBank {
  public:
    explicit SpriteBank(const std::filesystem::path& folder);
    SpriteBank() = default;

    void set(Pose pose, Image image);
    const Image* operator[](Pose pose) const;
    Size maxSize() const { return maxSize_; }

    std::vector<Pose> missing() const;
    bool isComplete() const { return missing().empty(); }

    // Searches the side of the image the pet faces. Found positions are remembered per bank;
    // a failed search is tried again next time.
    std::optional<HeadPosition> head(Pose pose, bool facesLeft) const;

  private:
    std::array<std::optional<Image>, Poses::all.size()> images_;
    Size maxSize_;
    mutable std::array<std::optional<HeadPosition>, Poses::all.size() * 2> headCache_;
};

// The head search on one image, uncached.
std::optional<HeadPosition> findHead(const Image& image, Pose pose, bool facesLeft);

} // namespace mewlark
