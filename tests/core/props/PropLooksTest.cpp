#include "props/PropLooks.h"

#include "CaseName.h"
#include "PropsRig.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>
#include <tuple>

namespace mewlark {
namespace {

using namespace test;

struct SettleCase : NamedCase {
    PropKind kind;
};

class PropSettling : public testing::TestWithParam<SettleCase> {
  protected:
    // Everything drawn for the rig's props once they have aged this much more, in a comparable
    // form.
    static auto drawnAfter(PropsRig& rig, double age) {
        rig.frame(age);
        RecordingCanvas canvas;
        rig.draw(canvas);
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
    EXPECT_EQ(drawnAfter(rig, 5), settled);
    if (settle > 0) {
        PropsRig younger; // a prop ages only onwards
        younger.layer.add(GetParam().kind, {500, 300});
        EXPECT_NE(drawnAfter(younger, settle - 0.05), settled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PropSettling,
    testing::Values(
        SettleCase{"bowl", PropKind::bowl("kibble")}, SettleCase{"glass", PropKind::glass()},
        SettleCase{"glassTipped", PropKind::glassTipped(true)},
        SettleCase{"puddle", PropKind::puddle()}, SettleCase{"poop", PropKind::poop()},
        SettleCase{"slipper", PropKind::slipper()},
        SettleCase{"slipperChewed", PropKind::slipperChewed()},
        SettleCase{"hole", PropKind::hole()}, SettleCase{"pen", PropKind::pen()},
        SettleCase{"penDropped", PropKind::penDropped(false)},
        SettleCase{"plant", PropKind::plant()},
        SettleCase{"plantTipped", PropKind::plantTipped(true)},
        SettleCase{"soil", PropKind::soil()}, SettleCase{"roll", PropKind::roll()},
        SettleCase{"paperBits", PropKind::paperBits(false)},
        SettleCase{"festivePaperBits", PropKind::paperBits(true)},
        SettleCase{"sock", PropKind::sock()}, SettleCase{"letter", PropKind::letter()},
        SettleCase{"letterChewed", PropKind::letterChewed()}, SettleCase{"tree", PropKind::tree()},
        SettleCase{"present", PropKind::present()}, SettleCase{"bauble", PropKind::bauble(true)}),
    caseName);

} // namespace
} // namespace mewlark
