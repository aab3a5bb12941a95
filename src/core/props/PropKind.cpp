/*
 * Answers questions about a prop's kind from one constant table, and compares kinds by the payload
 * that matters to them.
 */
#include "props/PropKind.h"

#include <array>

namespace mewlark {

namespace {

struct Row {
    std::string_view name;
    bool cleanable;
};

// Indexed by the enum's value, so the rows must keep PropType's order: glassTipped is 2 and reads
// the third row. A new kind needs its row at the same place.
constexpr std::array<Row, 21> rows{{
    {"bowl", false},   {"glass", false},       {"glassTipped", true},   {"puddle", true},
    {"poop", true},    {"slipper", false},     {"slipperChewed", true}, {"hole", true},
    {"pen", false},    {"penDropped", true},   {"plant", false},        {"plantTipped", true},
    {"soil", true},    {"roll", false},        {"paperBits", true},     {"sock", true},
    {"letter", false}, {"letterChewed", true}, {"tree", false},         {"present", false},
    {"bauble", true},
}};

bool hasDirection(PropType type) {
    return type == PropType::glassTipped || type == PropType::penDropped ||
           type == PropType::plantTipped || type == PropType::bauble;
}

} // namespace

bool PropKind::cleanable() const {
    return rows[std::size_t(type)].cleanable;
}

std::string_view PropKind::name() const {
    return rows[std::size_t(type)].name;
}

bool operator==(const PropKind& a, const PropKind& b) {
    if (a.type != b.type)
        return false;
    if (a.type == PropType::bowl)
        return a.foodID == b.foodID && a.foodEmoji == b.foodEmoji;
    if (a.type == PropType::paperBits)
        return a.festive == b.festive;
    // Kinds without a direction are equal whatever towardsRight holds; two tipped glasses differ
    // when one lies left and the other right.
    return !hasDirection(a.type) || a.towardsRight == b.towardsRight;
}

} // namespace mewlark
