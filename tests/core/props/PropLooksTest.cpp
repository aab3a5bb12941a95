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
    PropsRig rig;

    // Everything drawn for the prop at this age, in a comparable form.
    auto drawnAt(double age) {
        rig.layer.props.at(0).age = age;
        RecordingCanvas canvas;
        rig.layer.view.draw(canvas, {1440, 900});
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
    rig.layer.add(GetParam().kind, {500, 300});
    const double settle = PropLooks::settleTime(GetParam().kind.type);
    const auto settled = drawnAt(settle);
    EXPECT_EQ(drawnAt(settle + 5), settled);
    if (settle > 0) {
        EXPECT_NE(drawnAt(settle - 0.05), settled);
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
