/*
 * Checks two answers each prop kind gives about itself: its name, and whether it is a mess that
 * can be cleaned up. Each row builds a kind through its factory and gives both expected answers,
 * and the row's name serves as the expected kind name and as the test's name.
 */
#include "props/PropKind.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

// Every kind, named by the name it gives itself.
struct KindCase : test::NamedCase {
    PropKind kind;
    // Expected from cleanable(), which decides between things that belong on the desktop and
    // things to tidy away.
    bool mess;
};

class PropKinds : public testing::TestWithParam<KindCase> {};

// The name leaves out the factory's argument: a bowl of kibble is just "bowl", and
// glassTipped(true) is "glassTipped".
TEST_P(PropKinds, NameItselfAndKnowWhetherTheyAreAMess) {
    EXPECT_EQ(GetParam().kind.name(), GetParam().name);
    EXPECT_EQ(GetParam().kind.cleanable(), GetParam().mess);
}

// Being a mess belongs to the kind, not to the object: a standing glass is not one, a tipped glass
// is. A sock counts as a mess from the start, while a slipper does so only once chewed. A new kind
// needs a row here, since nothing in the test finds missing ones.
INSTANTIATE_TEST_SUITE_P(, PropKinds,
                         testing::Values(KindCase{"bowl", PropKind::bowl("kibble"), false},
                                         KindCase{"glass", PropKind::glass(), false},
                                         KindCase{"glassTipped", PropKind::glassTipped(true), true},
                                         KindCase{"puddle", PropKind::puddle(), true},
                                         KindCase{"poop", PropKind::poop(), true},
                                         KindCase{"slipper", PropKind::slipper(), false},
                                         KindCase{"slipperChewed", PropKind::slipperChewed(), true},
                                         KindCase{"hole", PropKind::hole(), true},
                                         KindCase{"pen", PropKind::pen(), false},
                                         KindCase{"penDropped", PropKind::penDropped(false), true},
                                         KindCase{"plant", PropKind::plant(), false},
                                         KindCase{"plantTipped", PropKind::plantTipped(true), true},
                                         KindCase{"soil", PropKind::soil(), true},
                                         KindCase{"roll", PropKind::roll(), false},
                                         KindCase{"paperBits", PropKind::paperBits(true), true},
                                         KindCase{"sock", PropKind::sock(), true},
                                         KindCase{"letter", PropKind::letter(), false},
                                         KindCase{"letterChewed", PropKind::letterChewed(), true},
                                         KindCase{"tree", PropKind::tree(), false},
                                         KindCase{"present", PropKind::present(), false},
                                         KindCase{"bauble", PropKind::bauble(false), true}),
                         test::caseName);

} // namespace
} // namespace mewlark
