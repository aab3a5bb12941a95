/*
 * Checks how settings are read from and written to a preference store, using one held in memory
 * whose raw values a test can set or inspect.
 */
#include "app/Settings.h"

#include "MemoryPreferences.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using test::MemoryPreferences;

void expectDefaults(const Settings& settings) {
    EXPECT_DOUBLE_EQ(settings.size(), 0.6);
    EXPECT_DOUBLE_EQ(settings.speed(), 1.0);
    EXPECT_TRUE(settings.sound());
    EXPECT_FALSE(settings.petID());
    // Unset, which is not the same as false: the value is optional.
    EXPECT_FALSE(settings.christmas());
}

TEST(Settings, FreshUserHasTheDefaults) {
    MemoryPreferences store;
    expectDefaults(Settings(store));
}

// Each key holds a type its setting cannot use, and none is converted.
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
    // An explicit false is kept as a choice; only nullopt removes the key.
    EXPECT_EQ(settings.christmas(), false);
    settings.setPetID(std::nullopt);
    settings.setChristmas(std::nullopt);
    EXPECT_EQ(store.values.count("petID"), 0u);
    EXPECT_EQ(store.values.count("christmas"), 0u);
}

TEST(Settings, WritesAreSeenAtOnceByEveryReader) {
    MemoryPreferences store;
    // Two objects over one store: the reader sees the new values because it asks the store on each
    // call.
    Settings writer(store), reader(store);
    writer.setSize(1.2);
    writer.setSound(false);
    EXPECT_DOUBLE_EQ(reader.size(), 1.2);
    EXPECT_FALSE(reader.sound());
}

} // namespace
} // namespace mewlark
