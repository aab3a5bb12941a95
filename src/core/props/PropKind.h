#pragma once

#include <string>
#include <string_view>

namespace mewlark {

// The 21 kinds of desktop props.
enum class PropType {
    bowl,
    glass,
    glassTipped,
    puddle,
    poop,
    slipper,
    slipperChewed,
    hole,
    pen,
    penDropped,
    plant,
    plantTipped,
    soil,
    roll,
    paperBits,
    sock,
    letter,
    letterChewed,
    tree,
    present,
    bauble
};

// What a prop is, with its payload: a bowl carries its food's id and emoji; a tipped glass, a
// dropped pen, a tipped plant and a bauble lie towards the right or left; shredded paper is festive
// or not.
struct PropKind {
    PropType type = PropType::glass;
    std::string foodID;        // bowl
    std::string foodEmoji;     // bowl: drawn in it
    bool towardsRight = false; // glassTipped, penDropped, plantTipped, bauble
    bool festive = false;      // paperBits

    // A bowl of a food nobody named is a plain bowl.
    static constexpr std::string_view plainBowl = "🥣";

    static PropKind bowl(std::string foodID, std::string foodEmoji = std::string(plainBowl)) {
        PropKind kind = of(PropType::bowl);
        kind.foodID = std::move(foodID);
        kind.foodEmoji = std::move(foodEmoji);
        return kind;
    }
    static PropKind glass() { return of(PropType::glass); }
    static PropKind glassTipped(bool towardsRight) {
        return of(PropType::glassTipped, towardsRight);
    }
    static PropKind puddle() { return of(PropType::puddle); }
    static PropKind poop() { return of(PropType::poop); }
    static PropKind slipper() { return of(PropType::slipper); }
    static PropKind slipperChewed() { return of(PropType::slipperChewed); }
    static PropKind hole() { return of(PropType::hole); }
    static PropKind pen() { return of(PropType::pen); }
    static PropKind penDropped(bool towardsRight) { return of(PropType::penDropped, towardsRight); }
    static PropKind plant() { return of(PropType::plant); }
    static PropKind plantTipped(bool towardsRight) {
        return of(PropType::plantTipped, towardsRight);
    }
    static PropKind soil() { return of(PropType::soil); }
    static PropKind roll() { return of(PropType::roll); }
    static PropKind paperBits(bool festive) { return of(PropType::paperBits, false, festive); }
    static PropKind sock() { return of(PropType::sock); }
    static PropKind letter() { return of(PropType::letter); }
    static PropKind letterChewed() { return of(PropType::letterChewed); }
    static PropKind tree() { return of(PropType::tree); }
    static PropKind present() { return of(PropType::present); }
    static PropKind bauble(bool towardsRight) { return of(PropType::bauble, towardsRight); }

    // A mess: the user can click it away, and it counts towards the layer's messCount.
    bool cleanable() const;
    // The case's own name, "glassTipped", for logs and test names.
    std::string_view name() const;
    // +1 towards the right, -1 towards the left.
    double direction() const { return towardsRight ? 1 : -1; }

    // Equal when the case and the payload that case carries are equal.
    friend bool operator==(const PropKind& a, const PropKind& b);

  private:
    static PropKind of(PropType type, bool towardsRight = false, bool festive = false) {
        PropKind kind;
        kind.type = type;
        kind.towardsRight = towardsRight;
        kind.festive = festive;
        return kind;
    }
};

} // namespace mewlark
