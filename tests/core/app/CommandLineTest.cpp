/*
 * Drives CommandLine::parse with tables of argument lists and checks the two ways it can end: a
 * filled request, or no request and one exact error message. Each table row becomes its own test,
 * named by its first field through test::caseName. The accepted rows compare the whole request, so
 * a value that leaks into the wrong field fails too. A last test ties the version and help texts
 * to what the program offers.
 */
#include "app/CommandLine.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using CommandLine::Command;

// The NamedCase base is initialised first, so a row opens with its case name. Trailing fields a
// row leaves out keep the defaults below, which are what a request holds when no option sets them.
// The arguments exclude the program's own name: an empty list is a plain run.
struct ParseCase : test::NamedCase {
    std::vector<std::string> arguments;
    Command command;
    const char* pack = "";
    const char* output = "";
    const char* from = "cat";
    bool json = false;
    bool replace = false;
};

class CommandLineParses : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParses, IntoItsRequest) {
    const auto& c = GetParam();
    const auto parsed = CommandLine::parse(c.arguments);
    // The test must stop here when there is no request, since the lines below dereference it; the
    // parser's error is printed as the reason.
    ASSERT_TRUE(parsed.request) << parsed.error;
    EXPECT_EQ(parsed.request->command, c.command);
    EXPECT_EQ(parsed.request->pack, c.pack);
    EXPECT_EQ(parsed.request->output, c.output);
    // Compared for commands that never take --from as well, so the request must say "cat" even for
    // a plain run.
    EXPECT_EQ(parsed.request->from, c.from);
    EXPECT_EQ(parsed.request->json, c.json);
    EXPECT_EQ(parsed.request->replace, c.replace);
}

// Fields are positional, so a row that sets json or replace must spell out the ones before it. A
// trailing slash is dropped from "pets/pip/", but "/" stays whole, as nothing would be left of it.
// "-pip.zip" after --add-pet is taken as the file despite its dash.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParses,
    testing::Values(
        ParseCase{"Nothing", {}, Command::run}, ParseCase{"Help", {"--help"}, Command::help},
        ParseCase{"ShortHelp", {"-h"}, Command::help},
        ParseCase{"Version", {"--version"}, Command::version},
        ParseCase{"ShortVersion", {"-V"}, Command::version},
        ParseCase{"Check", {"--check-pack", "pets/pip"}, Command::checkPack, "pets/pip"},
        ParseCase{"CheckJson",
                  {"--check-pack", "pip", "--json"},
                  Command::checkPack,
                  "pip",
                  "",
                  "cat",
                  true},
        ParseCase{"JsonFirst",
                  {"--json", "--check-pack", "pip"},
                  Command::checkPack,
                  "pip",
                  "",
                  "cat",
                  true},
        ParseCase{"TrailingSlash", {"--new-pack", "pets/pip/"}, Command::newPack, "pets/pip"},
        ParseCase{"Root", {"--check-pack", "/"}, Command::checkPack, "/"},
        ParseCase{"AttachedValue", {"--check-pack=pip"}, Command::checkPack, "pip"},
        ParseCase{"NewPack", {"--new-pack", "pip"}, Command::newPack, "pip"},
        ParseCase{
            "NewDog", {"--new-pack", "rex", "--from", "dog"}, Command::newPack, "rex", "", "dog"},
        ParseCase{"Preview",
                  {"--preview-pack", "pip", "sheet.png"},
                  Command::previewPack,
                  "pip",
                  "sheet.png"},
        ParseCase{"AddZip", {"--add-pet", "pip.zip"}, Command::addPet, "pip.zip"},
        ParseCase{"AddReplacing",
                  {"--add-pet", "pip.zip", "--replace"},
                  Command::addPet,
                  "pip.zip",
                  "",
                  "cat",
                  false,
                  true},
        ParseCase{"DashFile", {"--add-pet", "-pip.zip"}, Command::addPet, "-pip.zip"},
        // A session manager restarts the program with Qt's own options.
        ParseCase{"QtSession", {"-session", "10abc"}, Command::run},
        ParseCase{"QtDisplay", {"-display", ":1", "--platform=xcb"}, Command::run}),
    test::caseName);

struct ErrorCase : test::NamedCase {
    std::vector<std::string> arguments;
    const char* error;
};

class CommandLineRefuses : public testing::TestWithParam<ErrorCase> {};

// Both halves matter: a refusal leaves the request empty and gives the message word for word, so
// rewording an error means changing its row.
TEST_P(CommandLineRefuses, WithOneLine) {
    const auto& c = GetParam();
    const auto parsed = CommandLine::parse(c.arguments);
    EXPECT_FALSE(parsed.request);
    EXPECT_EQ(parsed.error, c.error);
}

// A newline inside an argument comes out as the four characters \x0a, which keeps the message on
// one line. An option standing where a value belongs counts as a missing value: "--check-pack
// --json" asks for a pack folder. In TwoCommands the command given second, --add-pet, is named
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    testing::Values(
        ErrorCase{"Unknown",
                  {"--frobnicate"},
                  "mewlark: unknown option '--frobnicate' (see "
                  "mewlark --help)"},
        ErrorCase{"UnknownShort", {"-x"}, "mewlark: unknown option '-x' (see mewlark --help)"},
        ErrorCase{"Stray", {"pip"}, "mewlark: unexpected argument 'pip' (see mewlark --help)"},
        ErrorCase{"ControlCharacters",
                  {"--a\nb"},
                  "mewlark: unknown option '--a\\x0ab' (see mewlark --help)"},
        ErrorCase{"NoFolder",
                  {"--check-pack"},
                  "mewlark: --check-pack needs a pack folder (see mewlark --help)"},
        ErrorCase{"OptionIsNoFolder",
                  {"--check-pack", "--json"},
                  "mewlark: --check-pack needs a pack folder (see mewlark --help)"},
        ErrorCase{"PreviewWithoutPicture",
                  {"--preview-pack", "pip"},
                  "mewlark: --preview-pack needs a pack folder and a PNG file to write (see "
                  "mewlark --help)"},
        ErrorCase{"TwoCommands",
                  {"--check-pack", "a", "--add-pet", "b"},
                  "mewlark: --add-pet and --check-pack cannot be used together"},
        ErrorCase{"JsonAlone",
                  {"--json"},
                  "mewlark: --json goes with --check-pack (see "
                  "mewlark --help)"},
        ErrorCase{"ReplaceWithCheck",
                  {"--check-pack", "a", "--replace"},
                  "mewlark: --replace goes with --add-pet (see mewlark --help)"},
        ErrorCase{"FromFox",
                  {"--new-pack", "a", "--from", "fox"},
                  "mewlark: --from takes cat or dog, not 'fox'"},
        ErrorCase{"ValueForFlag", {"--help=yes"}, "mewlark: --help takes no value"},
        ErrorCase{"QtOptionWithoutValue",
                  {"-display"},
                  "mewlark: -display needs a value (see mewlark --help)"}),
    test::caseName);

TEST(CommandLineTexts, NameTheBuildsVersionAndEveryOption) {
    EXPECT_EQ(CommandLine::versionText(), "mewlark " + std::string(CommandLine::version()) + "\n");
    // The comparison above would also hold for an empty version, so that is ruled out separately.
    EXPECT_FALSE(CommandLine::version().empty());
    // The names are looked up as plain substrings, so the help's layout and wording may change
    // freely as long as each name still appears.
    const std::string help = CommandLine::helpText();
    for (const char* option :
         {"--help", "--version", "--check-pack", "--json", "--preview-pack", "--new-pack", "--from",
          "--add-pet", "--replace", "MEWLARK_DEBUG", "MEWLARK_MISCHIEF", "MEWLARK_HATPREVIEW"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace
} // namespace mewlark
