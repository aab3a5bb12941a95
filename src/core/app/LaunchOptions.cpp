/*
 * Turns environment variables, looked up through the caller's function, into one value; a variable
 * that is unset leaves its option at the default.
 */
#include "app/LaunchOptions.h"

namespace mewlark {

LaunchOptions LaunchOptions::read(const Environment& environment) {
    LaunchOptions options;
    options.debugLog = environment("MEWLARK_DEBUG") == "1";
    options.mischief = environment("MEWLARK_MISCHIEF");
    options.feedingSelfTest = !environment("MEWLARK_SKIP_FEEDING_SELFTEST");
    if (const auto path = environment("MEWLARK_HATPREVIEW"))
        options.hatPreview = *path;
    return options;
}

} // namespace mewlark
