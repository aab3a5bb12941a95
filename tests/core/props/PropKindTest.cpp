/*
 * Checks two answers of each kind of prop listed here: the name it gives itself and whether it can
 * be cleaned up as a mess. Each row of the table becomes one test and holds the values expected.
 * An argument such as the bowl's food is not part of the name.
 */
#include "props/PropKind.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

// Every kind, named by the name it gives itself.
struct KindCase {
    // Serves twice: it is the name expected from the kind and, through `caseName`, the label of
    // the test, so it must be unique and hold only letters, digits and underscores.
    const char* name;
    PropKind kind;
    bool mess;
};

class PropKinds : public testing::TestWithParam<KindCase> {};

TEST_P(PropKinds, NameItselfAndKnowWhetherTheyAreAMess) {
    EXPECT_EQ(GetParam().kind.name(), GetParam().name);
    EXPECT_EQ(GetParam().kind.cleanable(), GetParam().mess);
}

// The table is filled by hand, so a new kind is tested only once it has a row. The empty prefix
// leaves the suite's name as plain `PropKinds`.
INSTANTIATE_TEST_SUITE_P(
    , PropKinds,
    testing::Values(
        KindCase{.name = "bowl", .kind = PropKind::bowl("kibble"), .mess = false},
        KindCase{.name = "glass", .kind = PropKind::glass(), .mess = false},
        KindCase{.name = "glassTipped", .kind = PropKind::glassTipped(true), .mess = true},
        KindCase{.name = "puddle", .kind = PropKind::puddle(), .mess = true},
        KindCase{.name = "poop", .kind = PropKind::poop(), .mess = true},
        KindCase{.name = "slipper", .kind = PropKind::slipper(), .mess = false},
        KindCase{.name = "slipperChewed", .kind = PropKind::slipperChewed(), .mess = true},
        KindCase{.name = "hole", .kind = PropKind::hole(), .mess = true},
        KindCase{.name = "pen", .kind = PropKind::pen(), .mess = false},
        KindCase{.name = "penDropped", .kind = PropKind::penDropped(false), .mess = true},
        KindCase{.name = "plant", .kind = PropKind::plant(), .mess = false},
        KindCase{.name = "plantTipped", .kind = PropKind::plantTipped(true), .mess = true},
        KindCase{.name = "soil", .kind = PropKind::soil(), .mess = true},
        KindCase{.name = "roll", .kind = PropKind::roll(), .mess = false},
        KindCase{.name = "paperBits", .kind = PropKind::paperBits(true), .mess = true},
        KindCase{.name = "sock", .kind = PropKind::sock(), .mess = true},
        KindCase{.name = "letter", .kind = PropKind::letter(), .mess = false},
        KindCase{.name = "letterChewed", .kind = PropKind::letterChewed(), .mess = true},
        KindCase{.name = "tree", .kind = PropKind::tree(), .mess = false},
        KindCase{.name = "present", .kind = PropKind::present(), .mess = false},
        KindCase{.name = "bauble", .kind = PropKind::bauble(false), .mess = true}),
    test::caseName);

} // namespace
} // namespace mewlark
