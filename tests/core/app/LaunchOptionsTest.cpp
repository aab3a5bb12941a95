/*
 * Checks how LaunchOptions::read turns environment variables into options. A map takes the place
 * of the process environment: the test hands read a lookup over the case's map and compares the
 * result with the wanted options. Exact spelling of names and values matters, so several cases are
 * near misses that must change nothing.
 */
#include "app/LaunchOptions.h"

#include "CaseName.h"

#include <gtest/gtest.h>
#include <map>

namespace mewlark {
namespace {

// Options not named in `want` keep their LaunchOptions defaults, so `.want = {}` means the same as
// with nothing set.
struct OptionsCase {
    const char* name;
    std::map<std::string, std::string> environment;
    LaunchOptions want;
};

class ReadingTheEnvironment : public testing::TestWithParam<OptionsCase> {};

TEST_P(ReadingTheEnvironment, GivesTheOptionsItAsksFor) {
    const auto& environment = GetParam().environment;
    // A name missing from the map gives nullopt, one set to "" gives an empty string. The feeding
    // case needs that difference: its variable counts by being set, even when empty.
    const LaunchOptions got = LaunchOptions::read([&](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional(found->second);
    });
    // Compared field by field, so a new option goes unchecked until it has its own line here.
    const LaunchOptions& want = GetParam().want;
    EXPECT_EQ(got.debugLog, want.debugLog);
    EXPECT_EQ(got.mischief, want.mischief);
    EXPECT_EQ(got.feedingSelfTest, want.feedingSelfTest);
    EXPECT_EQ(got.hatPreview, want.hatPreview);
}

INSTANTIATE_TEST_SUITE_P(
    LaunchOptions, ReadingTheEnvironment,
    testing::Values(
        OptionsCase{.name = "nothingSet", .environment = {}, .want = {}},
        OptionsCase{.name = "debugOnlyByExactlyOne",
                    .environment = {{"MEWLARK_DEBUG", "1"}},
                    .want = {.debugLog = true}},
        OptionsCase{.name = "debugTrue", .environment = {{"MEWLARK_DEBUG", "true"}}, .want = {}},
        OptionsCase{.name = "debugZero", .environment = {{"MEWLARK_DEBUG", "0"}}, .want = {}},
        OptionsCase{.name = "debugSpaceOne", .environment = {{"MEWLARK_DEBUG", " 1"}}, .want = {}},
        OptionsCase{.name = "debugEmpty", .environment = {{"MEWLARK_DEBUG", ""}}, .want = {}},
        OptionsCase{.name = "mischiefNamed",
                    .environment = {{"MEWLARK_MISCHIEF", "knockGlass"}},
                    .want = {.mischief = "knockGlass"}},
        OptionsCase{.name = "feedingSkippedWhateverTheValue",
                    .environment = {{"MEWLARK_SKIP_FEEDING_SELFTEST", ""}},
                    .want = {.feedingSelfTest = false}},
        OptionsCase{.name = "hatPreview",
                    .environment = {{"MEWLARK_HATPREVIEW", "/tmp/sheet.png"}},
                    .want = {.hatPreview = "/tmp/sheet.png"}},
        OptionsCase{.name = "otherVariablesIgnored",
                    .environment = {{"MEWLARK_debug", "1"}, {"HOME", "/home/alfie"}},
                    .want = {}}),
    test::caseName);

} // namespace
} // namespace mewlark
