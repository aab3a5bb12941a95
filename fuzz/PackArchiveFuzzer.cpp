/*
 * Writes each fuzz input to disk as an archive, surveys it, unpacks it if the survey succeeds, and
 * aborts on any stray entry. All inputs of a process share one scratch folder, so each run has to
 * leave only the archive there.
 */
#include "packs/PackArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path& scratch() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "mewlark-fuzz-XXXXXX").string();
        // mkdtemp fills in the X's in place, so it needs a writable string.
        return fs::path(::mkdtemp(pattern.data()));
    }();
    return folder;
}

} // namespace

// Whatever an archive holds, what it unpacks is the surveyed files, side by side in the one
// folder given, and nothing anywhere else.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path archive = scratch() / "input.zip";
    const fs::path into = scratch() / "pack";
    // The temporary stream closes when this statement ends, so the bytes are flushed before the
    // survey reads them.
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    const mewlark::PackArchive::Limits limits{32, 1u << 20};
    const auto surveyed = mewlark::PackArchive::survey(archive, limits);
    if (surveyed.survey) {
        fs::create_directory(into);
        mewlark::PackArchive::unpack(archive, *surveyed.survey, into, limits);
        const std::set<std::string> allowed(surveyed.survey->files.begin(),
                                            surveyed.survey->files.end());
        for (const auto& entry : fs::directory_iterator(into))
            if (!entry.is_regular_file() || !entry.path().has_filename() ||
                !allowed.count(entry.path().filename().string()))
                std::abort();
        // Left in place, this folder would trip the sweep below.
        fs::remove_all(into);
    }
    // Runs after a refused survey too; an entry named "../x" that escaped would land here.
    for (const auto& entry : fs::directory_iterator(scratch()))
        if (entry.path() != archive)
            std::abort();
    return 0;
}
