#include "packs/PngFile.h"
#include "packs/Pose.h"
#include "packs/SpriteBank.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// How far the inputs get, printed when the run ends: past the structure check, and all the way
// through the decoder.
struct Reach {
    unsigned long long inputs = 0, pastStructure = 0, decoded = 0;
    ~Reach() {
        if (inputs > 0)
            std::fprintf(
                stderr, "PngFuzzer: %llu inputs, %.1f%% past the structure check, %.1f%% decoded\n",
                inputs, 100.0 * pastStructure / inputs, 100.0 * decoded / inputs);
    }
};
Reach reach;

} // namespace

// Checks and decodes untrusted bytes as a pose image and runs the head search over the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ++reach.inputs;
    const auto inspection = mewlark::PngFile::inspect({data, size});
    if (inspection.usable())
        ++reach.pastStructure;
    auto image = mewlark::PngFile::decode({data, size});
    if (!image)
        return 0;
    ++reach.decoded;
    // The structure check that validates packs not in use must agree on the size.
    if (inspection.width != image->width() || inspection.height != image->height())
        std::abort();
    for (mewlark::Pose pose : mewlark::Poses::all) {
        mewlark::findHead(*image, pose, false);
        mewlark::findHead(*image, pose, true);
    }
    return 0;
}
