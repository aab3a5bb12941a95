/*
 * Feeds JSON text to PetInfo::decode and checks which texts it accepts and what it makes of them.
 * A table of cases looks at acceptance alone, while a separate test compares the decoded fields
 * with the text. A name is required, the other known keys may be null or absent, and a known key
 * of the wrong type rejects the whole text.
 */
#include "packs/PetInfo.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

struct DecodeCase {
    const char* name;
    const char* json;
    bool valid;
};

class PetInfoDecode : public testing::TestWithParam<DecodeCase> {};

// Malformed input has to come back as an empty optional. The broken UTF-8 case is an ordinary
// string literal, because a raw one would keep \xff as four plain characters.
TEST_P(PetInfoDecode, AcceptsOnlyWellTypedFilesWithAName) {
    EXPECT_EQ(PetInfo::decode(GetParam().json).has_value(), GetParam().valid) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PetInfoDecode,
    testing::Values(
        DecodeCase{.name = "NameOnly", .json = R"({"name": "Miso"})", .valid = true},
        DecodeCase{.name = "NullsAndUnknownKeys",
                   .json = R"({"name": "Miso", "species": null, "pronoun": null,
                                   "sleepFacesLeft": null, "extra": [1, 2]})",
                   .valid = true},
        DecodeCase{.name = "NoName", .json = R"({"species": "cat"})", .valid = false},
        DecodeCase{.name = "NullName", .json = R"({"name": null})", .valid = false},
        DecodeCase{.name = "NumberName", .json = R"({"name": 7})", .valid = false},
        DecodeCase{
            .name = "NumberSpecies", .json = R"({"name": "Miso", "species": 1})", .valid = false},
        DecodeCase{.name = "BooleanPronoun",
                   .json = R"({"name": "Miso", "pronoun": true})",
                   .valid = false},
        DecodeCase{.name = "TextFacing",
                   .json = R"({"name": "Miso", "sleepFacesLeft": "yes"})",
                   .valid = false},
        DecodeCase{.name = "Array", .json = R"(["name", "Miso"])", .valid = false},
        DecodeCase{.name = "NotJson", .json = "not json", .valid = false},
        DecodeCase{.name = "Empty", .json = "", .valid = false},
        DecodeCase{.name = "BrokenUtf8", .json = "{\"name\": \"\xff\xfe\"}", .valid = false}),
    test::caseName);

// The facing is false on purpose: an optional holding false differs from an empty one, so a
// dropped value would show.
TEST(PetInfo, KeepsEveryField) {
    auto info = PetInfo::decode(
        R"({"name": "Biscuit", "species": "dog", "pronoun": "he", "sleepFacesLeft": false})");
    ASSERT_TRUE(info);
    EXPECT_EQ(*info, (PetInfo{"Biscuit", "dog", "he", false}));
}

} // namespace
} // namespace mewlark
