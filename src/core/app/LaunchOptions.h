#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace mewlark {

// What the environment asks of this run. The front end reads it once at start and hands it in, so
// that nothing in the core reads the environment, and a test says what it wants in one value.
struct LaunchOptions {
    bool debugLog = false; // MEWLARK_DEBUG is exactly "1"
    // With the debug log on, a scene of mischief starts a second after launch: every scene is
    // this one where it is named (MEWLARK_MISCHIEF; a name of no scene is zoomies).
    std::optional<std::string> mischief = {};
    // With the debug log on, a bowl of kibble is put down 14 s after launch, unless
    // MEWLARK_SKIP_FEEDING_SELFTEST is set (to anything).
    bool feedingSelfTest = true;
    // MEWLARK_HATPREVIEW: the current pet's poses in the santa hat go into this file, and the
    // program ends.
    std::optional<std::filesystem::path> hatPreview = {};

    // The value of the environment's variable of that name, or nothing where it is unset.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    static LaunchOptions read(const Environment& environment);
};

} // namespace mewlark
