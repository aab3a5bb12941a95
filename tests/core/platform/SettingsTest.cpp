/*
 * Checks the settings over a store kept in memory, so that stored values of the wrong type or out
 * of range can be planted directly. Reads go to the store each time, replace what is unusable, and
 * log a replaced factor once for its key. Pet and Christmas choices may be absent, which is a
 * state of its own.
 */
#include "platform/Settings.h"

#include "MemoryPreferences.h"

#include "CaseName.h"
#include "platform/DebugLog.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace mewlark {
namespace {

using test::caseName;
using test::MemoryPreferences;

void expectDefaults(const Settings& settings) {
    EXPECT_DOUBLE_EQ(settings.size(), 0.6);
    EXPECT_DOUBLE_EQ(settings.speed(), 1.0);
    EXPECT_TRUE(settings.sound());
    EXPECT_FALSE(settings.petID());
    // An optional tests as false when it is empty, so this means that no choice is stored, not
    // that the choice is no.
    EXPECT_FALSE(settings.christmas());
}

TEST(Settings, FreshUserHasTheDefaults) {
    MemoryPreferences store;
    expectDefaults(Settings(store));
}

TEST(Settings, WrongTypesReadAsDefaults) {
    MemoryPreferences store;
    store.values = {{"size", std::string("huge")},
                    {"speed", true},
                    {"sound", std::string("no")},
                    {"petID", 3.0},
                    {"christmas", std::string("yes")}};
    expectDefaults(Settings(store));
}

TEST(Settings, AbsentPetIDAndChristmasRemoveTheirKeys) {
    MemoryPreferences store;
    Settings settings(store);
    settings.setPetID("tabby");
    settings.setChristmas(false);
    EXPECT_EQ(settings.petID(), "tabby");
    // A stored no must stay distinct from no choice; the latter removes the key further down.
    EXPECT_EQ(settings.christmas(), false);
    settings.setPetID(std::nullopt);
    settings.setChristmas(std::nullopt);
    EXPECT_EQ(store.values.count("petID"), 0u);
    EXPECT_EQ(store.values.count("christmas"), 0u);
}

TEST(Settings, WritesAreSeenAtOnceByEveryReader) {
    MemoryPreferences store;
    // Two Settings share one store. If either kept its own copy of a value, the reader would miss
    // the write.
    Settings writer(store), reader(store);
    writer.setSize(1.2);
    writer.setSound(false);
    EXPECT_DOUBLE_EQ(reader.size(), 1.2);
    EXPECT_FALSE(reader.sound());
}

struct FactorCase {
    const char* name;
    double stored;
    double size; // what size() gives for it, and speed() likewise with its own default
    double speed;
};

class SettingsFactors : public testing::TestWithParam<FactorCase> {};

TEST_P(SettingsFactors, KeepThePetVisibleAndOnScreen) {
    MemoryPreferences store;
    store.values = {{"size", GetParam().stored}, {"speed", GetParam().stored}};
    Settings settings(store);
    // The switch is global, so it is turned off again below for the tests that follow.
    setDebugLogEnabled(true);
    testing::internal::CaptureStdout();
    EXPECT_DOUBLE_EQ(settings.size(), GetParam().size);
    // The second read must add no line, which leaves one for size and one for speed.
    EXPECT_DOUBLE_EQ(settings.size(), GetParam().size);
    EXPECT_DOUBLE_EQ(settings.speed(), GetParam().speed);
    const std::string log = testing::internal::GetCapturedStdout();
    setDebugLogEnabled(false);
    const bool replaced = GetParam().size != GetParam().stored;
    // Said once for each key, however often it is read.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), replaced ? 2 : 0) << log;
}

const double infinity = std::numeric_limits<double>::infinity();

// Positive finite values are held between 0.1 and 5, so 1e-300 becomes 0.1 and 1e308 becomes 5.
// Zero, negative, infinite and NaN values give each key's own default instead: infinity is not
// treated as a very large number.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFactors,
    testing::Values(FactorCase{.name = "menu_value", .stored = 0.85, .size = 0.85, .speed = 0.85},
                    FactorCase{.name = "largest", .stored = 5, .size = 5, .speed = 5},
                    FactorCase{.name = "negative", .stored = -1, .size = 0.6, .speed = 1.0},
                    FactorCase{.name = "negative_speed", .stored = -5, .size = 0.6, .speed = 1.0},
                    FactorCase{.name = "zero", .stored = 0, .size = 0.6, .speed = 1.0},
                    FactorCase{.name = "tiny", .stored = 1e-300, .size = 0.1, .speed = 0.1},
                    FactorCase{.name = "huge", .stored = 1e308, .size = 5, .speed = 5},
                    FactorCase{.name = "infinite", .stored = infinity, .size = 0.6, .speed = 1.0},
                    FactorCase{
                        .name = "not_a_number", .stored = std::nan(""), .size = 0.6, .speed = 1.0}),
    caseName);

} // namespace
} // namespace mewlark
