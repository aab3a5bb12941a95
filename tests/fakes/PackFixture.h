#pragma once

#include "packs/Pose.h"
#include "platform/Image.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mewlark::test {

// A w x h picture: a body block on the bottom half and a head block at the top right.
Image petPicture(int width, int height);

// Writes a pack folder with pet.json (given verbatim) and a picture for each pose.
void writePack(const std::filesystem::path& folder, const std::string& petJson,
               const std::vector<Pose>& poses, int width = 200, int height = 150);

std::string petJson(const std::string& name);

std::vector<Pose> allPoses();
std::vector<Pose> requiredPoses();

} // namespace mewlark::test
