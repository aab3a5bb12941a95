/*
 * Pins down how a care state becomes JSON text and is read back, and how the dates inside it are
 * parsed and formatted. Most reading cases are table rows: each gives a text and a function that
 * edits a default state, and the decoded text must equal the edited state. A row therefore names
 * only the fields that differ, and a bad value is expected to fall back to its own default without
 * disturbing its neighbours. The later tests cover texts refused as a whole, the written keys and
 * round trips.
 */
#include "CareFixture.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace mewlark {
namespace {

using namespace test;

// Stands in for the current time in the decoding tests, so results don't depend on the clock. It
// is also the default lastUpdate, which is why a future or unreadable lastUpdate leaves the
// expected state unchanged.
const CareDate loadTime = careDate(utc(2025y / December / 6, 10h));

TEST(IsoDate, ReadsOnlyWholeSecondInternetDates) {
    struct Case {
        const char* text;
        std::optional<CareDate> date;
    };
    // The first three rows name this one instant: 13:30 at +01:30 and 07:00 at -05:00 are both
    // 12:00 UTC.
    const CareDate noon = careDate(utc(2025y / March / 9, 12h));
    // The refused dates each break one rule: no zone, a fraction of a second, 29 February in a
    // year that is not a leap year, hour 24, single digits, a space for the T, and a sign where a
    // digit belongs.
    const Case cases[] = {
        {"2025-03-09T12:00:00Z", noon},
        {"2025-03-09T13:30:00+01:30", noon},
        {"2025-03-09T07:00:00-05:00", noon},
        {"0001-01-01T00:00:00Z", CareState::distantPast()},
        {"2025-03-09T12:00:00", std::nullopt},
        {"2025-03-09T12:00:00.5Z", std::nullopt},
        {"2025-02-29T12:00:00Z", std::nullopt},
        {"2025-03-09T24:00:00Z", std::nullopt},
        {"2025-3-9T12:00:00Z", std::nullopt},
        {"2025-03-09 12:00:00Z", std::nullopt},
        {"+025-03-09T12:00:00Z", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsoDate::parse(c.text), c.date) << c.text;
}

TEST(IsoDate, WritesUtcWithWholeSeconds) {
    // The fraction is cut off and not rounded, so 05:46:40.999 is still written as second 40.
    EXPECT_EQ(IsoDate::format(careDate(utc(2025y / December / 6, 5h + 46min + 40s)) + 999ms),
              "2025-12-06T05:46:40Z");
    EXPECT_EQ(IsoDate::format(CareState::distantPast()), "0001-01-01T00:00:00Z");
}

// Each row: a care file's text, and how the loaded state differs from the defaults at load time.
struct ReadCase {
    const char* name;
    const char* text;
    // A plain function pointer, so the lambdas in the table cannot capture anything. They can
    // still use loadTime because it lives at namespace scope.
    void (*expect)(CareState&);
};

const ReadCase readCases[] = {
    {.name = "empty object is the defaults", .text = "{}", .expect = [](CareState&) {}},
    {.name = "null values are defaults",
     .text = R"({"points":null,"goal":null,"lastUpdate":null})",
     .expect = [](CareState&) {}},
    {.name = "unknown keys are ignored",
     .text = R"({"colour":"ginger","points":12})",
     .expect = [](CareState& s) { s.points = 12; }},
    {.name = "text for a number",
     .text = R"({"points":"lots","hunger":40,"streak":4})",
     .expect =
         [](CareState& s) {
             // These keys come after the bad one in the text and must still be read.
             s.hunger = 40;
             s.streak = 4;
         }},
    {.name = "text for a need",
     .text = R"({"hunger":"80","energy":12.5})",
     .expect = [](CareState& s) { s.energy = 12.5; }},
    {.name = "needs out of range are held at the ends",
     .text = R"({"hunger":150,"happiness":-3,"energy":1e308})",
     .expect =
         [](CareState& s) {
             // Needs are held between 0 and 100. 1e308 still fits a double, so it is held at 100,
             // while the 1e400 in the next row does not fit and leaves the default.
             s.hunger = 100;
             s.happiness = 0;
             s.energy = 100;
         }},
    {.name = "a number too large for a double spoils only its key",
     .text = R"({"hunger":1e400,"points":500,"happiness":-1e400,"bestScore":1E+999})",
     .expect = [](CareState& s) { s.points = 500; }},
    {.name = "digits that overflow a double spoil only their key",
     .text =
         R"({"streak":1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000,"points":7})",
     .expect = [](CareState& s) { s.points = 7; }},
    {.name = "numbers inside texts are left alone",
     .text = R"({"goal":"1e400","earnDay":"\"1e400"})",
     .expect =
         [](CareState& s) {
             // Only bare numbers may be treated as too large. The second text starts with an
             // escaped quote, which must not be mistaken for the end of the string and expose the
             // digits after it.
             s.goal = "1e400";
             s.earnDay = "\"1e400";
         }},
    {.name = "dates after the load time read as the load time",
     .text = R"({"lastUpdate":"9999-12-31T23:59:59Z","lastPetPoint":"9999-01-01T00:00:00Z"})",
     .expect = [](CareState& s) { s.lastPetPoint = loadTime; }},
    {.name = "fractional count",
     .text = R"({"points":12.5,"gamesPlayed":3.0})",
     .expect = [](CareState& s) { s.gamesPlayed = 3; }},
    {.name = "negative or huge counts",
     .text = R"({"points":-5,"streak":1e300,"totalEarned":18446744073709551615})",
     .expect = [](CareState&) {}},
    {.name = "inventory with bad counts keeps the good ones",
     .text =
         R"({"inventory":{"fish":2,"kibble":2.5,"tuna":"4","milk":null,"cake":-1},"bestScore":9})",
     .expect =
         [](CareState& s) {
             // The read inventory replaces the default one and is not merged with it, so the
             // starting kibble is gone. The fraction, the text, the null and the negative count
             // each drop only their own entry.
             s.inventory = {{"fish", 2}};
             s.bestScore = 9;
         }},
    {.name = "inventory of any food ids",
     .text = R"({"inventory":{"fish":2,"mystery":0}})",
     .expect =
         [](CareState& s) {
             // A count of 0 is valid and its entry stays, unlike a negative one.
             s.inventory = {{"fish", 2}, {"mystery", 0}};
         }},
    {.name = "inventory that is a list",
     .text = R"({"inventory":["fish"]})",
     .expect = [](CareState&) {}},
    {.name = "unlocked with bad elements keeps the good ones",
     .text = R"({"unlocked":["seasonal",42,null,"mystery",["cosy"]],"goal":"toys"})",
     .expect =
         [](CareState& s) {
             // The number, the null and the nested list are dropped one by one; the list as a
             // whole is not refused.
             s.unlocked = {"seasonal", "mystery"};
             s.goal = "toys";
         }},
    {.name = "unlocked that is not a list",
     .text = R"({"unlocked":"seasonal"})",
     .expect = [](CareState&) {}},
    {.name = "goal of the wrong type",
     .text = R"({"goal":5,"unlocked":["cosy"]})",
     .expect = [](CareState& s) { s.unlocked = {"cosy"}; }},
    {.name = "dates that are not ISO 8601",
     .text = R"({"lastUpdate":"yesterday","lastPetPoint":1765000000,"earnDay":"2025-12-06"})",
     .expect = [](CareState& s) { s.earnDay = "2025-12-06"; }},
    {.name = "dates",
     .text = R"({"lastUpdate":"2025-12-05T22:00:00Z","lastPetPoint":"2025-12-05T21:59:30Z"})",
     .expect =
         [](CareState& s) {
             // Both dates lie before the load time, so they are taken as written.
             s.lastUpdate = careDate(utc(2025y / December / 5, 22h));
             s.lastPetPoint = careDate(utc(2025y / December / 5, 21h + 59min + 30s));
         }},
    {.name = "texts of the wrong type",
     .text = R"({"lastBonusDay":20251206,"passiveHour":["x"],"streak":2})",
     .expect = [](CareState& s) { s.streak = 2; }},
};

class CareStateReading : public testing::TestWithParam<ReadCase> {};

TEST_P(CareStateReading, TakesEachGoodValueAndDefaultsEachBadOne) {
    // Whole states are compared, so a field that decoding changed beyond what the row names fails
    // the case too. A refused text also fails, because an empty optional never equals a state.
    CareState expected = CareState::createdAt(loadTime);
    GetParam().expect(expected);
    EXPECT_EQ(CareStateJson::decode(GetParam().text, loadTime), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CareStateReading, testing::ValuesIn(readCases),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "text for a need" becomes "text_for_a_need". The results
                             // must also be unique, so two rows must not differ in punctuation
                             // alone.
                             std::string name = info.param.name;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(CareStateJson, OnlyAJsonObjectIsACareState) {
    // Some of these are valid JSON, but only an object counts. They give no state at all, whereas
    // an empty object gives the defaults.
    for (const char* text : {"", "not json", "[]", "42", "\"care\"", "{\"points\":", "null"})
        EXPECT_FALSE(CareStateJson::decode(text, loadTime)) << text;
}

TEST(CareStateJson, WritesEveryKeyCompactlyInFieldOrder) {
    CareState state = CareState::createdAt(loadTime);
    // Needed for the full list of keys below, since a state without a goal leaves that key out.
    state.goal = "cosy";
    const std::string text = CareStateJson::encode(state);
    EXPECT_EQ(text.find_first_of("\n "), std::string::npos);
    // The ordered variant keeps keys as they stand in the text. Plain nlohmann::json would sort
    // them and hide the order being checked.
    const auto object = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "hunger", "happiness", "energy", "points", "inventory", "lastUpdate",
                        "lastBonusDay", "streak", "passiveEarnedThisHour", "passiveHour",
                        "lastPetPoint", "gamesPlayed", "bestScore", "earnDay", "earnedToday",
                        "gamesToday", "unlocked", "goal", "totalEarned"}));
    EXPECT_EQ(object["lastUpdate"], "2025-12-06T10:00:00Z");
    EXPECT_EQ(object["inventory"], nlohmann::ordered_json({{"kibble", 3}}));
}

TEST(CareStateJson, ReadsBackWhatItWroteWithWholeSeconds) {
    // Both dates get a part of a second that the written form cannot hold, so the expected state
    // is set back to whole seconds before comparing. For example, 09:59:20.900 comes back as
    // 09:59:20.
    CareState state = CareState::createdAt(loadTime + 250ms);
    state.hunger = 33.25;
    state.points = 4321;
    state.inventory = {{"fish", 2}, {"kibble", 0}};
    state.unlocked = {"tin", "mischief"};
    state.lastPetPoint = loadTime - 40s + 900ms;
    // Loading an hour later shows that lastUpdate came from the text: the default would be 11:00
    // and not 10:00.
    const auto back = CareStateJson::decode(CareStateJson::encode(state), loadTime + 1h);
    state.lastUpdate = loadTime;
    state.lastPetPoint = loadTime - 40s;
    EXPECT_EQ(back, state);
}

TEST(CareStateJson, NoGoalWritesNoGoalKey) {
    const std::string text = CareStateJson::encode(CareState::createdAt(loadTime));
    EXPECT_EQ(text.find("\"goal\""), std::string::npos);
    EXPECT_FALSE(CareStateJson::decode(text, loadTime)->goal);
}

TEST(CareStateJson, DistantPastReadsBackBeforeAnyRealPetting) {
    const auto back =
        CareStateJson::decode(CareStateJson::encode(CareState::createdAt(loadTime)), loadTime);
    EXPECT_LT(back->lastPetPoint, careDate(utc(1970y / January / 1, 0s)));
}

TEST(CareStateJson, TextsThatAreNotUtf8AreWrittenWithoutThrowing) {
    const auto state = CareStateJson::decode("{\"goal\":\"\xff\xfe\"}", loadTime);
    ASSERT_FALSE(state); // the parser itself refuses invalid UTF-8
    CareState odd = CareState::createdAt(loadTime);
    // The byte 0xff never occurs in UTF-8, and nlohmann's dump() throws on such text unless told
    // otherwise. The goal is set directly because decoding refuses the same bytes.
    odd.goal = "\xff";
    EXPECT_NO_THROW(CareStateJson::encode(odd));
}

} // namespace
} // namespace mewlark
