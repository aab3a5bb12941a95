/*
 * Holds the price lists as fixed tables and looks rows up by id. Each table is built on the first
 * call and lives until the program ends, so the returned references stay valid. Lookups scan a
 * table in order and hand back a copy of the row.
 */
#include "care/Catalog.h"

#include <algorithm>

namespace mewlark::Catalog {

// Values follow the field order of Food: kibble costs 5 points, adds 20 to hunger and 2 to
// happiness.
const std::vector<Food>& foods() {
    static const std::vector<Food> table{
        {"kibble", "Crunchy kibble", "\U0001F963", 5, 20, 2},
        {"treat", "Tasty treat", "\U0001F36A", 10, 8, 18},
        {"fish", "Fishy supper", "\U0001F41F", 15, 35, 10},
        {"chicken", "Chicken dinner", "\U0001F357", 25, 55, 15},
        {"cake", "Party cake", "\U0001F382", 40, 30, 45},
    };
    return table;
}

const std::vector<Food>& festiveFoods() {
    static const std::vector<Food> table{
        {"turkey", "Christmas dinner", "\U0001F983", 30, 60, 30},
    };
    return table;
}

// The ids a bundle includes must match the ids of other rows exactly, since ownership is compared
// by id. The tin costs 20000, against 25500 for its five packs bought singly.
const std::vector<Extra>& extras() {
    static const std::vector<Extra> table{
        {"mischief",
         "Mischief pack",
         "\U0001F63C",
         "More ways to cause trouble when bored",
         2500,
         {}},
        {"cosy", "Cosy corner", "\U0001F6CF\uFE0F", "A bed or cat tree to nap in", 4000, {}},
        {"seasonal",
         "Seasonal pack",
         "\U0001F384",
         "Christmas outfit, snow and a festive treat",
         5000,
         {}},
        {"toys", "Toy box", "\U0001F9F6", "Toys, and a new mini-game for each", 6000, {}},
        {"outfits", "Outfit pack", "\U0001F3A9", "Hats, bandanas, bow ties and glasses", 8000, {}},
        {"tin",
         "Treat tin",
         "\U0001F381",
         "Every pack above, all at once",
         20000,
         {"mischief", "cosy", "seasonal", "toys", "outfits"}},
    };
    return table;
}

namespace {

template <typename Row>
std::optional<Row> findIn(const std::vector<Row>& table, std::string_view id) {
    auto it = std::ranges::find(table, id, &Row::id);
    if (it == table.end())
        return std::nullopt;
    return *it;
}

} // namespace

// Ordinary foods are searched first, so they would win if an id appeared in both tables.
std::optional<Food> food(std::string_view id) {
    if (auto found = findIn(foods(), id))
        return found;
    return findIn(festiveFoods(), id);
}

std::optional<Extra> extra(std::string_view id) {
    return findIn(extras(), id);
}

} // namespace mewlark::Catalog
