#pragma once

#include "packs/Pose.h"
#include "pet/Particle.h"

#include <vector>

namespace mewlark {

// What is drawn of the pet: the pose and how the body is carried, and the texts around it. The
// pet's frame step writes it; the view, its picture and the pet's window read it.
struct CatLook {
    Pose pose = Pose::idle;
    double facing = 1; // +1 right, -1 left
    double squash = 1; // the body's height factor; its width follows, so that it keeps its bulk
    double lift = 0;   // points above the feet
    double tilt = 0;   // degrees, the nose up whichever way the pet faces
    double pawJab = 0; // points forward
    bool hat = false;
    std::vector<Particle> particles;
};

} // namespace mewlark
