/*
 * Checks that saving the care state works in two steps that may lie far apart. take() fixes the
 * state together with the file it belongs to, and save() later writes that pair, whatever the
 * model has done since.
 */
#include "care/CareSnapshot.h"
#include "CareFixture.h"

namespace mewlark {
namespace {

using namespace test;
namespace fs = std::filesystem;
using Outcome = CareSnapshot::Saved::Outcome;

class CareSnapshotTest : public CareFixture {
  protected:
    std::unique_ptr<CareModel> model = modelWith(today());
    // Must stay below the model, since members are built in declaration order and this one
    // dereferences it.
    CareSnapshot snapshot{*model};
};

TEST_F(CareSnapshotTest, NothingIsSavedBeforeTheFirstCopy) {
    fs::remove(careFile());
    EXPECT_EQ(snapshot.save().outcome, Outcome::nothing);
    EXPECT_FALSE(fs::exists(careFile()));
}

TEST_F(CareSnapshotTest, TheLastCopyIsSavedAndNotWhatChangedSince) {
    model->earnFromPlay(5);
    snapshot.take();
    const CareState copied = model->state();
    model->earnFromPlay(3);
    // Replaces the first copy, so the file ends up 3 points above the state noted before, without
    // the later 2.
    snapshot.take();
    model->earnFromPlay(2); // after the last copy

    const auto saved = snapshot.save();
    EXPECT_EQ(saved.outcome, Outcome::saved);
    EXPECT_EQ(saved.file, careFile());
    EXPECT_EQ(stored()->points, copied.points + 3);
    EXPECT_NE(stored(), model->state());
}

TEST_F(CareSnapshotTest, TheFileChangesWithThePetOnlyAsTheCopyIsTaken) {
    snapshot.take();
    const CareState tabby = model->state();
    model->switchPet("rex");
    model->earnFromPlay(4);
    fs::remove(careFile());
    EXPECT_EQ(snapshot.save().file, careFile()) << "the copy and its file stay together";
    EXPECT_EQ(stored(), tabby);

    snapshot.take();
    EXPECT_EQ(snapshot.save().file, careFile("rex"));
    EXPECT_EQ(stored("rex"), model->state());
}

TEST_F(CareSnapshotTest, AFailedSaveSaysWhy) {
    snapshot.take();
    fs::remove(careFile());
    // A folder at the file's own path makes the write fail.
    fs::create_directories(careFile());
    const auto saved = snapshot.save();
    EXPECT_EQ(saved.outcome, Outcome::failed);
    EXPECT_EQ(saved.reason, "Is a directory");
}

} // namespace
} // namespace mewlark
