#include "packs/PetInfo.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

struct DecodeCase {
    const char* json;
    bool valid;
};

class PetInfoDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(PetInfoDecode, AcceptsOnlyWellTypedFilesWithAName) {
    EXPECT_EQ(PetInfo::decode(GetParam().json).has_value(), GetParam().valid) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PetInfoDecode,
    testing::Values(DecodeCase{R"({"name": "Miso"})", true},
                    DecodeCase{R"({"name": "Miso", "species": null, "pronoun": null,
                                   "sleepFacesLeft": null, "extra": [1, 2]})",
                               true},
                    DecodeCase{R"({"species": "cat"})", false},
                    DecodeCase{R"({"name": null})", false}, DecodeCase{R"({"name": 7})", false},
                    DecodeCase{R"({"name": "Miso", "species": 1})", false},
                    DecodeCase{R"({"name": "Miso", "pronoun": true})", false},
                    DecodeCase{R"({"name": "Miso", "sleepFacesLeft": "yes"})", false},
                    DecodeCase{R"(["name", "Miso"])", false}, DecodeCase{"not json", false},
                    DecodeCase{"", false}, DecodeCase{"{\"name\": \"\xff\xfe\"}", false}));

TEST(PetInfo, KeepsEveryField) {
    auto info = PetInfo::decode(
        R"({"name": "Biscuit", "species": "dog", "pronoun": "he", "sleepFacesLeft": false})");
    ASSERT_TRUE(info);
    EXPECT_EQ(*info, (PetInfo{"Biscuit", "dog", "he", false}));
}

} // namespace
} // namespace mewlark
