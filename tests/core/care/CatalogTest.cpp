#include "care/Catalog.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

TEST(Catalog, FindsFoodsByExactIdIncludingFestiveOnes) {
    struct Case {
        const char* id;
        const char* name; // empty: nothing found
    };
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
        if (extra.id == "tin")
            EXPECT_EQ(extra.includes, (std::vector<std::string>{"mischief", "cosy", "seasonal",
                                                                "toys", "outfits"}));
        else
            EXPECT_TRUE(extra.includes.empty()) << extra.id;
        EXPECT_EQ(Catalog::extra(extra.id), extra);
    }
    EXPECT_FALSE(Catalog::extra("kibble"));
}

TEST(Catalog, CosyCornerEmojiCarriesItsVariationSelector) {
    EXPECT_EQ(Catalog::extra("cosy")->emoji, "\U0001F6CF\uFE0F");
}

} // namespace
} // namespace mewlark
