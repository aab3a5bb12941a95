/*
 * Tests how a care state is read from and written to JSON, and the date texts inside it. Decoding
 * starts from the defaults at the load time and judges each key by itself, so a bad value costs
 * only that key; text that is not a JSON object gives no state at all. Encoding writes compact
 * text in a fixed key order, with dates cut to whole seconds. Most reading rules are rows of one
 * table, which a single parameterised test runs.
 */
#include "CareFixture.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace mewlark {
namespace {

using namespace test;

// Passed to decode as the current time. It is both the default for lastUpdate and the latest date
// a file may bring.
const CareDate loadTime = careDate(utc(2025y / December / 6, 10h));

TEST(IsoDate, ReadsOnlyWholeSecondInternetDates) {
    struct Case {
        const char* text;
        std::optional<CareDate> date;
    };
    const CareDate noon = careDate(utc(2025y / March / 9, 12h));
    // The three noon rows are one instant: 13:30 at +01:30 and 07:00 at -05:00 are both 12:00 UTC.
    // The refused rows lack a zone, carry a fraction, name 29 February in a year that is no leap
    // year, use hour 24, drop leading zeros, put a space for the T or a sign in the year.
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
    // The 999 ms are cut off, not rounded up to 41 seconds.
    EXPECT_EQ(IsoDate::format(careDate(utc(2025y / December / 6, 5h + 46min + 40s)) + 999ms),
              "2025-12-06T05:46:40Z");
    EXPECT_EQ(IsoDate::format(CareState::distantPast()), "0001-01-01T00:00:00Z");
}

// Each row: a care file's text, and how the loaded state differs from the defaults at load time.
struct ReadCase : test::NamedCase {
    const char* text;
    // A plain function pointer, so the rows' lambdas can capture nothing and use loadTime as a
    // namespace constant. An empty body means that the defaults are expected.
    void (*expect)(CareState&);
};

// A count must be a whole number that is not negative and fits: 3.0 is taken as 3, while 12.5, -5
// and 18446744073709551615, which is past the signed 64-bit range, leave the default. In the row
// with dates after the load time only lastPetPoint is set, because lastUpdate already defaults to
// the load time.
const ReadCase readCases[] = {
    {"empty object is the defaults", "{}", [](CareState&) {}},
    {"null values are defaults", R"({"points":null,"goal":null,"lastUpdate":null})",
     [](CareState&) {}},
    {"unknown keys are ignored", R"({"colour":"ginger","points":12})",
     [](CareState& s) { s.points = 12; }},
    {"text for a number", R"({"points":"lots","hunger":40,"streak":4})",
     [](CareState& s) {
         s.hunger = 40;
         s.streak = 4;
     }},
    {"text for a need", R"({"hunger":"80","energy":12.5})", [](CareState& s) { s.energy = 12.5; }},
    {"needs out of range are held at the ends", R"({"hunger":150,"happiness":-3,"energy":1e308})",
     [](CareState& s) {
         // 1e308 still fits a double, so it is held at 100 like any value too high. 1e400 in the
         // next row does not fit and leaves the default instead.
         s.hunger = 100;
         s.happiness = 0;
         s.energy = 100;
     }},
    {"a number too large for a double spoils only its key",
     R"({"hunger":1e400,"points":500,"happiness":-1e400,"bestScore":1E+999})",
     [](CareState& s) { s.points = 500; }},
    {"digits that overflow a double spoil only their key",
     R"({"streak":1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000,"points":7})",
     [](CareState& s) { s.points = 7; }},
    {"numbers inside texts are left alone", R"({"goal":"1e400","earnDay":"\"1e400"})",
     [](CareState& s) {
         // The escaped quote does not end the text, so the 1e400 behind it is still text and must
         // come back unchanged.
         s.goal = "1e400";
         s.earnDay = "\"1e400";
     }},
    {"dates after the load time read as the load time",
     R"({"lastUpdate":"9999-12-31T23:59:59Z","lastPetPoint":"9999-01-01T00:00:00Z"})",
     [](CareState& s) { s.lastPetPoint = loadTime; }},
    {"fractional count", R"({"points":12.5,"gamesPlayed":3.0})",
     [](CareState& s) { s.gamesPlayed = 3; }},
    {"negative or huge counts",
     R"({"points":-5,"streak":1e300,"totalEarned":18446744073709551615})", [](CareState&) {}},
    {"inventory with bad counts keeps the good ones",
     R"({"inventory":{"fish":2,"kibble":2.5,"tuna":"4","milk":null,"cake":-1},"bestScore":9})",
     [](CareState& s) {
         // The default 3 kibble does not return: once the file has an inventory object, only its
         // good entries count.
         s.inventory = {{"fish", 2}};
         s.bestScore = 9;
     }},
    {"inventory of any food ids", R"({"inventory":{"fish":2,"mystery":0}})",
     [](CareState& s) {
         // Ids are not checked against the catalogue, and a count of 0 is kept as an entry.
         s.inventory = {{"fish", 2}, {"mystery", 0}};
     }},
    {"inventory that is a list", R"({"inventory":["fish"]})", [](CareState&) {}},
    {"unlocked with bad elements keeps the good ones",
     R"({"unlocked":["seasonal",42,null,"mystery",["cosy"]],"goal":"toys"})",
     [](CareState& s) {
         // Elements that are not text are dropped one by one; the rest keep their order, unknown
         // ids too.
         s.unlocked = {"seasonal", "mystery"};
         s.goal = "toys";
     }},
    {"unlocked that is not a list", R"({"unlocked":"seasonal"})", [](CareState&) {}},
    {"goal of the wrong type", R"({"goal":5,"unlocked":["cosy"]})",
     [](CareState& s) { s.unlocked = {"cosy"}; }},
    {"dates that are not ISO 8601",
     R"({"lastUpdate":"yesterday","lastPetPoint":1765000000,"earnDay":"2025-12-06"})",
     [](CareState& s) { s.earnDay = "2025-12-06"; }},
    {"dates", R"({"lastUpdate":"2025-12-05T22:00:00Z","lastPetPoint":"2025-12-05T21:59:30Z"})",
     [](CareState& s) {
         s.lastUpdate = careDate(utc(2025y / December / 5, 22h));
         s.lastPetPoint = careDate(utc(2025y / December / 5, 21h + 59min + 30s));
     }},
    {"texts of the wrong type", R"({"lastBonusDay":20251206,"passiveHour":["x"],"streak":2})",
     [](CareState& s) { s.streak = 2; }},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails,
// not its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class CareStateReading : public testing::TestWithParam<ReadCase> {};

TEST_P(CareStateReading, TakesEachGoodValueAndDefaultsEachBadOne) {
    CareState expected = CareState::createdAt(loadTime);
    GetParam().expect(expected);
    // decode returns an optional, so a text refused as a whole fails here too.
    EXPECT_EQ(CareStateJson::decode(GetParam().text, loadTime), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CareStateReading, testing::ValuesIn(readCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name and wants each name once, so two rows must not differ by
                             // punctuation alone.
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// The bare null is valid JSON but still refused, although a null value inside an object merely
// means the default.
TEST(CareStateJson, OnlyAJsonObjectIsACareState) {
    for (const char* text : {"", "not json", "[]", "42", "\"care\"", "{\"points\":", "null"})
        EXPECT_FALSE(CareStateJson::decode(text, loadTime)) << text;
}

TEST(CareStateJson, WritesEveryKeyCompactlyInFieldOrder) {
    CareState state = CareState::createdAt(loadTime);
    // Without a goal its key is left out, so one is set here to see the full list.
    state.goal = "cosy";
    const std::string text = CareStateJson::encode(state);
    EXPECT_EQ(text.find_first_of("\n "), std::string::npos);
    // ordered_json keeps the keys as they stand in the text; the plain json type would sort them
    // and hide a wrong order.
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
    CareState state = CareState::createdAt(loadTime + 250ms);
    state.hunger = 33.25;
    state.points = 4321;
    state.inventory = {{"fish", 2}, {"kibble", 0}};
    state.unlocked = {"tin", "mischief"};
    state.lastPetPoint = loadTime - 40s + 900ms;
    // Loaded an hour later, so that both dates lie before the load time and are not pulled back to
    // it. The 250 ms and 900 ms are lost in writing, hence the two corrections before the
    // comparison.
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
    // A 64-bit count of nanoseconds from 1970 reaches back only to about 1677, so year 1 would
    // wrap round in such a type and might land after 1970.
    EXPECT_LT(back->lastPetPoint, careDate(utc(1970y / January / 1, 0s)));
}

TEST(CareStateJson, TextsThatAreNotUtf8AreWrittenWithoutThrowing) {
    const auto state = CareStateJson::decode("{\"goal\":\"\xff\xfe\"}", loadTime);
    ASSERT_FALSE(state); // the parser itself refuses invalid UTF-8
    // A state in memory can hold such bytes without having come from a file. By default the JSON
    // library throws when it writes invalid UTF-8, so encode has to deal with it.
    CareState odd = CareState::createdAt(loadTime);
    odd.goal = "\xff";
    EXPECT_NO_THROW(CareStateJson::encode(odd));
}

} // namespace
} // namespace mewlark
