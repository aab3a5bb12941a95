/*
 * Checks that the look of each prop listed stops changing at the time `PropLooks::settleTime`
 * gives for its type. A prop is put in a rig, aged by one frame of a chosen length and drawn on a
 * recording canvas, and the recorded operations are compared as values. Equal drawings at the
 * settle time and 5 later show that the time is not too early; a different drawing just before it
 * shows that it is not too late.
 */
#include "props/PropLooks.h"

#include "CaseName.h"
#include "PropsRig.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>
#include <tuple>

namespace mewlark {
namespace {

using namespace test;

struct SettleCase {
    const char* name;
    PropKind kind;
};

class PropSettling : public testing::TestWithParam<SettleCase> {
  protected:
    // Everything drawn for the rig's props once they have aged this much more, in a comparable
    // form.
    static auto drawnAfter(PropsRig& rig, double age) {
        // Ages the props of the rig it is given, so a second call on the same rig goes on from
        // where the first left off.
        rig.frame(age);
        RecordingCanvas canvas;
        rig.draw(canvas);
        // Tuples compare field by field, with the doubles compared exactly: a shift, fade or
        // change of colour of any size counts as a different look.
        std::vector<std::tuple<int, Rect, double, double, double, double, double, double, double,
                               std::string, Color>>
            drawn;
        for (const auto& op : canvas.ops) {
            const Affine& t = op.transform;
            drawn.emplace_back(int(op.kind), op.rect, t.a, t.b, t.c, t.d, t.tx, t.ty, op.opacity,
                               op.text, op.color);
        }
        return drawn;
    }
};

// The props window stops repainting a prop at its settle time, so its look must not change
// after it, and a look that is still changing just before it must not be cut short.
TEST_P(PropSettling, LooksTheSameFromItsSettleTimeOn) {
    PropsRig rig;
    rig.layer.add(GetParam().kind, {500, 300});
    const double settle = PropLooks::settleTime(GetParam().kind.type);
    const auto settled = drawnAfter(rig, settle);
    // The total age is now settle + 5, as the rig was already aged by `settle`.
    EXPECT_EQ(drawnAfter(rig, 5), settled);
    // A settle time of 0 means that the look does not change with age, and there is no earlier
    // moment to compare with.
    if (settle > 0) {
        PropsRig younger; // a prop ages only onwards
        // Same kind, same place: only the age may make the drawings differ.
        younger.layer.add(GetParam().kind, {500, 300});
        EXPECT_NE(drawnAfter(younger, settle - 0.05), settled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PropSettling,
    testing::Values(SettleCase{.name = "bowl", .kind = PropKind::bowl("kibble")},
                    SettleCase{.name = "glass", .kind = PropKind::glass()},
                    SettleCase{.name = "glassTipped", .kind = PropKind::glassTipped(true)},
                    SettleCase{.name = "puddle", .kind = PropKind::puddle()},
                    SettleCase{.name = "poop", .kind = PropKind::poop()},
                    SettleCase{.name = "slipper", .kind = PropKind::slipper()},
                    SettleCase{.name = "slipperChewed", .kind = PropKind::slipperChewed()},
                    SettleCase{.name = "hole", .kind = PropKind::hole()},
                    SettleCase{.name = "pen", .kind = PropKind::pen()},
                    SettleCase{.name = "penDropped", .kind = PropKind::penDropped(false)},
                    SettleCase{.name = "plant", .kind = PropKind::plant()},
                    SettleCase{.name = "plantTipped", .kind = PropKind::plantTipped(true)},
                    SettleCase{.name = "soil", .kind = PropKind::soil()},
                    SettleCase{.name = "roll", .kind = PropKind::roll()},
                    SettleCase{.name = "paperBits", .kind = PropKind::paperBits(false)},
                    SettleCase{.name = "festivePaperBits", .kind = PropKind::paperBits(true)},
                    SettleCase{.name = "sock", .kind = PropKind::sock()},
                    SettleCase{.name = "letter", .kind = PropKind::letter()},
                    SettleCase{.name = "letterChewed", .kind = PropKind::letterChewed()},
                    SettleCase{.name = "tree", .kind = PropKind::tree()},
                    SettleCase{.name = "present", .kind = PropKind::present()},
                    SettleCase{.name = "bauble", .kind = PropKind::bauble(true)}),
    caseName);

} // namespace
} // namespace mewlark
