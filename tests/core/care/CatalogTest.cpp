/*
 * Pins the shop's catalogue: which foods and extras there are, their order, prices and effects,
 * and how they are found by id. A lookup gives an optional that is empty for an unknown id, and
 * foods and extras are looked up separately. Other care tests do their sums with these prices, so
 * a change here shifts their numbers too.
 */
#include "care/Catalog.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

TEST(Catalog, FindsFoodsByExactIdIncludingFestiveOnes) {
    struct Case {
        const char* id;
        const char* name; // empty: nothing found
    };
    // Kibble with a capital is not found because case counts, and tin is not because it is an
    // extra, not a food.
    const Case cases[] = {
        {"kibble", "Crunchy kibble"},
        {"cake", "Party cake"},
        {"turkey", "Christmas dinner"},
        {"Kibble", ""},
        {"", ""},
        {"tin", ""},
    };
    for (const auto& c : cases) {
        auto food = Catalog::food(c.id);
        EXPECT_EQ(food ? food->name : "", c.name) << c.id;
    }
}

TEST(Catalog, OnlyTheTreatTinBundlesOtherExtras) {
    for (const auto& extra : Catalog::extras()) {
        // The order of includes matters, as unlocking the tin adds the packs to the state in this
        // order.
        if (extra.id == "tin")
            EXPECT_EQ(extra.includes, (std::vector<std::string>{"mischief", "cosy", "seasonal",
                                                                "toys", "outfits"}));
        else
            EXPECT_TRUE(extra.includes.empty()) << extra.id;
        EXPECT_EQ(Catalog::extra(extra.id), extra);
    }
    EXPECT_FALSE(Catalog::extra("kibble"));
}

// The shop's shelves in the order they are shown, with what each food costs and gives.
TEST(Catalog, FoodsInShopOrder) {
    // The three numbers are price, hunger and happiness: the fish costs 15 and gives 35 and 10.
    EXPECT_EQ(Catalog::foods(),
              (std::vector<Food>{{"kibble", "Crunchy kibble", "\U0001F963", 5, 20, 2},
                                 {"treat", "Tasty treat", "\U0001F36A", 10, 8, 18},
                                 {"fish", "Fishy supper", "\U0001F41F", 15, 35, 10},
                                 {"chicken", "Chicken dinner", "\U0001F357", 25, 55, 15},
                                 {"cake", "Party cake", "\U0001F382", 40, 30, 45}}));
    // Festive foods are a list apart from the ordinary shelves, though Catalog::food finds them as
    // well.
    EXPECT_EQ(Catalog::festiveFoods(),
              (std::vector<Food>{{"turkey", "Christmas dinner", "\U0001F983", 30, 60, 30}}));
}

TEST(Catalog, ExtrasInShopOrderWithTheirPrices) {
    struct Row {
        const char* id;
        const char* name;
        const char* emoji;
        std::int64_t cost;
    };
    const std::vector<Row> rows = {{"mischief", "Mischief pack", "\U0001F63C", 2500},
                                   {"cosy", "Cosy corner", "\U0001F6CF\uFE0F", 4000},
                                   {"seasonal", "Seasonal pack", "\U0001F384", 5000},
                                   {"toys", "Toy box", "\U0001F9F6", 6000},
                                   {"outfits", "Outfit pack", "\U0001F3A9", 8000},
                                   {"tin", "Treat tin", "\U0001F381", 20000}};
    const auto& extras = Catalog::extras();
    // Stops the test on a different size, since the loop below uses one index for both lists.
    ASSERT_EQ(extras.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(extras[i].id, rows[i].id) << i;
        EXPECT_EQ(extras[i].name, rows[i].name) << rows[i].id;
        EXPECT_EQ(extras[i].emoji, rows[i].emoji) << rows[i].id;
        EXPECT_EQ(extras[i].cost, rows[i].cost) << rows[i].id;
        EXPECT_FALSE(extras[i].blurb.empty()) << rows[i].id;
    }
}

TEST(Catalog, CosyCornerEmojiCarriesItsVariationSelector) {
    // U+1F6CF alone is shown as a plain text symbol by default; U+FE0F after it asks for the
    // colour picture.
    EXPECT_EQ(Catalog::extra("cosy")->emoji, "\U0001F6CF\uFE0F");
}

} // namespace
} // namespace mewlark
