/*
 * Feeds JSON texts to PetInfo::decode and checks whether each is accepted, then that an accepted
 * one keeps its values.
 */
#include "packs/PetInfo.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

// An aggregate with a base: the first value in each brace list goes to NamedCase, the next two to
// the fields here.
struct DecodeCase : test::NamedCase {
    const char* json;
    bool valid;
};

class PetInfoDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(PetInfoDecode, AcceptsOnlyWellTypedFilesWithAName) {
    EXPECT_EQ(PetInfo::decode(GetParam().json).has_value(), GetParam().valid) << GetParam().json;
}

// Null counts as absent, which is fine for the optional keys but not for the name. A wrong type is
// refused even in an optional key, while unknown keys are passed over. The BrokenUtf8 text is an
// ordinary literal because a raw one would keep \xff as four characters instead of one byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, PetInfoDecode,
    testing::Values(DecodeCase{"NameOnly", R"({"name": "Miso"})", true},
                    DecodeCase{"NullsAndUnknownKeys",
                               R"({"name": "Miso", "species": null, "pronoun": null,
                                   "sleepFacesLeft": null, "extra": [1, 2]})",
                               true},
                    DecodeCase{"NoName", R"({"species": "cat"})", false},
                    DecodeCase{"NullName", R"({"name": null})", false},
                    DecodeCase{"NumberName", R"({"name": 7})", false},
                    DecodeCase{"NumberSpecies", R"({"name": "Miso", "species": 1})", false},
                    DecodeCase{"BooleanPronoun", R"({"name": "Miso", "pronoun": true})", false},
                    DecodeCase{"TextFacing", R"({"name": "Miso", "sleepFacesLeft": "yes"})", false},
                    DecodeCase{"Array", R"(["name", "Miso"])", false},
                    DecodeCase{"NotJson", "not json", false}, DecodeCase{"Empty", "", false},
                    DecodeCase{"BrokenUtf8", "{\"name\": \"\xff\xfe\"}", false}),
    test::caseName);

TEST(PetInfo, KeepsEveryField) {
    // The explicit false matters: were it lost, the field would be empty and differ from the
    // expected value.
    auto info = PetInfo::decode(
        R"({"name": "Biscuit", "species": "dog", "pronoun": "he", "sleepFacesLeft": false})");
    ASSERT_TRUE(info);
    EXPECT_EQ(*info, (PetInfo{"Biscuit", "dog", "he", false}));
}

} // namespace
} // namespace mewlark
