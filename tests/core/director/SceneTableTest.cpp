/*
 * Guards the table that describes the mischief scenes: a lookup by deed must find its row, and the
 * columns of a row must not contradict each other. The tests walk the whole table, so a new row is
 * checked without a new case.
 */
#include "director/SceneTable.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using Scenes::From;
using Scenes::Place;

TEST(SceneTable, EveryMischiefDeedHasOneRowAndEatingNone) {
    EXPECT_EQ(Scenes::row(Activity::eat), nullptr);
    // Relies on the deeds standing together in the enum from knockGlass to unwrap. Rows are
    // counted as well as looked up, since a lookup would not reveal a duplicate.
    for (int i = int(Activity::knockGlass); i <= int(Activity::unwrap); ++i) {
        const Activity deed = Activity(i);
        int rows = 0;
        for (const Scenes::SceneRow& row : Scenes::table())
            rows += row.deed == deed;
        EXPECT_EQ(rows, 1) << Activities::name(deed);
        ASSERT_NE(Scenes::row(deed), nullptr) << Activities::name(deed);
        EXPECT_EQ(Scenes::row(deed)->deed, deed);
    }
}

// What holds across the rows, whatever a new scene sets out or leaves behind.
TEST(SceneTable, RowsAgreeWithEachOther) {
    for (const Scenes::SceneRow& row : Scenes::table()) {
        const std::string_view name = Activities::name(row.deed);
        const bool setsOut = row.setOut != nullptr;
        EXPECT_TRUE(setsOut || !row.changedTo) << name << ": nothing set out to change";
        EXPECT_TRUE(setsOut || !row.carried) << name << ": nothing set out to carry";
        EXPECT_TRUE(setsOut || !row.mess || row.mess->from != From::setOut) << name;
        EXPECT_TRUE(!row.mess || row.mess->from != From::tree || row.place == Place::tree) << name;
        // An equality, so it holds both ways: a scene on the bare spot must have no gap.
        EXPECT_EQ(row.gap > 0, setsOut || row.place != Place::spot)
            << name << ": the pet stands off what it goes to, and goes to the spot itself";
        EXPECT_TRUE(row.place != Place::letter || setsOut) << name << ": the letter is set out";
    }
}

} // namespace
} // namespace mewlark
