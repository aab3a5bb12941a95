#include "packs/PngFile.h"
#include "packs/Pose.h"
#include "packs/SpriteBank.h"

#include <cstddef>
#include <cstdint>

// Decodes untrusted bytes as a pose image and runs the head search over whatever comes out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto image = mewlark::PngFile::decode({data, size});
    if (!image)
        return 0;
    for (mewlark::Pose pose : mewlark::Poses::all) {
        mewlark::findHead(*image, pose, false);
        mewlark::findHead(*image, pose, true);
    }
    return 0;
}
