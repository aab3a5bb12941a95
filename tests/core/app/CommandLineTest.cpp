/*
 * Runs CommandLine::parse() over tables of arguments and compares the outcome. A result carries a
 * request or an error line, and the two parameterised suites cover one side each: accepted
 * arguments with the request they give, refused ones with the exact message. The arguments are
 * given without the program's own name. A new option needs rows in the tables and its name in the
 * help test at the end.
 */
#include "app/CommandLine.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

using CommandLine::Command;

// Fields with a default are compared in every case too, so a row that leaves them out checks that
// the parser left them alone.
struct ParseCase {
    // Goes through test::caseName into the test's name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    std::vector<std::string> arguments;
    Command command;
    const char* pack = "";
    const char* output = "";
    // The request says cat even for commands that were given no --from, so --new-pack can rely on
    // it being filled.
    const char* from = "cat";
    bool json = false;
    bool replace = false;
};

class CommandLineParses : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParses, IntoItsRequest) {
    const auto& c = GetParam();
    const auto parsed = CommandLine::parse(c.arguments);
    // Stops here on a refusal, because the lines below read through parsed.request.
    ASSERT_TRUE(parsed.request) << parsed.error;
    EXPECT_EQ(parsed.request->command, c.command);
    EXPECT_EQ(parsed.request->pack, c.pack);
    EXPECT_EQ(parsed.request->output, c.output);
    EXPECT_EQ(parsed.request->from, c.from);
    EXPECT_EQ(parsed.request->json, c.json);
    EXPECT_EQ(parsed.request->replace, c.replace);
}

// The rows fix some less obvious rules. A trailing slash is dropped, so pets/pip/ becomes
// pets/pip, but a lone / stays. --json may stand before or after its command, and a folder may
// follow an equals sign. A file name may begin with a single dash, as -pip.zip does. Qt's options
// leave the command at run: -session and -display take the next argument with them, so 10abc and
// :1 are not reported as stray.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParses,
    testing::Values(
        ParseCase{.name = "Nothing", .arguments = {}, .command = Command::run},
        ParseCase{.name = "Help", .arguments = {"--help"}, .command = Command::help},
        ParseCase{.name = "ShortHelp", .arguments = {"-h"}, .command = Command::help},
        ParseCase{.name = "Version", .arguments = {"--version"}, .command = Command::version},
        ParseCase{.name = "ShortVersion", .arguments = {"-V"}, .command = Command::version},
        ParseCase{.name = "Check",
                  .arguments = {"--check-pack", "pets/pip"},
                  .command = Command::checkPack,
                  .pack = "pets/pip"},
        ParseCase{.name = "CheckJson",
                  .arguments = {"--check-pack", "pip", "--json"},
                  .command = Command::checkPack,
                  .pack = "pip",
                  .json = true},
        ParseCase{.name = "JsonFirst",
                  .arguments = {"--json", "--check-pack", "pip"},
                  .command = Command::checkPack,
                  .pack = "pip",
                  .json = true},
        ParseCase{.name = "TrailingSlash",
                  .arguments = {"--new-pack", "pets/pip/"},
                  .command = Command::newPack,
                  .pack = "pets/pip"},
        ParseCase{.name = "Root",
                  .arguments = {"--check-pack", "/"},
                  .command = Command::checkPack,
                  .pack = "/"},
        ParseCase{.name = "AttachedValue",
                  .arguments = {"--check-pack=pip"},
                  .command = Command::checkPack,
                  .pack = "pip"},
        ParseCase{.name = "NewPack",
                  .arguments = {"--new-pack", "pip"},
                  .command = Command::newPack,
                  .pack = "pip"},
        ParseCase{.name = "NewDog",
                  .arguments = {"--new-pack", "rex", "--from", "dog"},
                  .command = Command::newPack,
                  .pack = "rex",
                  .from = "dog"},
        ParseCase{.name = "Preview",
                  .arguments = {"--preview-pack", "pip", "sheet.png"},
                  .command = Command::previewPack,
                  .pack = "pip",
                  .output = "sheet.png"},
        ParseCase{.name = "AddZip",
                  .arguments = {"--add-pet", "pip.zip"},
                  .command = Command::addPet,
                  .pack = "pip.zip"},
        ParseCase{.name = "AddReplacing",
                  .arguments = {"--add-pet", "pip.zip", "--replace"},
                  .command = Command::addPet,
                  .pack = "pip.zip",
                  .replace = true},
        ParseCase{.name = "DashFile",
                  .arguments = {"--add-pet", "-pip.zip"},
                  .command = Command::addPet,
                  .pack = "-pip.zip"},
        // A session manager restarts the program with Qt's own options.
        ParseCase{.name = "QtSession", .arguments = {"-session", "10abc"}, .command = Command::run},
        ParseCase{.name = "QtDisplay",
                  .arguments = {"-display", ":1", "--platform=xcb"},
                  .command = Command::run}),
    test::caseName);

struct ErrorCase {
    const char* name;
    std::vector<std::string> arguments;
    // Compared in full, so a change of wording in the parser has to be repeated here.
    const char* error;
};

class CommandLineRefuses : public testing::TestWithParam<ErrorCase> {};

TEST_P(CommandLineRefuses, WithOneLine) {
    const auto& c = GetParam();
    const auto parsed = CommandLine::parse(c.arguments);
    EXPECT_FALSE(parsed.request);
    EXPECT_EQ(parsed.error, c.error);
}

// --json after --check-pack counts as a missing folder, not as a folder of that name. Two commands
// are refused with the later one named first. A line break in an argument is printed as the four
// characters \x0a, which keeps the message on one line; the b after it is the next letter of the
// argument. --replace is refused beside a command it does not belong to, and --json when it stands
// alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefuses,
    testing::Values(
        ErrorCase{.name = "Unknown",
                  .arguments = {"--frobnicate"},
                  .error = "mewlark: unknown option '--frobnicate' (see "
                           "mewlark --help)"},
        ErrorCase{.name = "UnknownShort",
                  .arguments = {"-x"},
                  .error = "mewlark: unknown option '-x' (see mewlark --help)"},
        ErrorCase{.name = "Stray",
                  .arguments = {"pip"},
                  .error = "mewlark: unexpected argument 'pip' (see mewlark --help)"},
        ErrorCase{.name = "ControlCharacters",
                  .arguments = {"--a\nb"},
                  .error = "mewlark: unknown option '--a\\x0ab' (see mewlark --help)"},
        ErrorCase{.name = "NoFolder",
                  .arguments = {"--check-pack"},
                  .error = "mewlark: --check-pack needs a pack folder (see mewlark --help)"},
        ErrorCase{.name = "OptionIsNoFolder",
                  .arguments = {"--check-pack", "--json"},
                  .error = "mewlark: --check-pack needs a pack folder (see mewlark --help)"},
        ErrorCase{
            .name = "PreviewWithoutPicture",
            .arguments = {"--preview-pack", "pip"},
            .error = "mewlark: --preview-pack needs a pack folder and a PNG file to write (see "
                     "mewlark --help)"},
        ErrorCase{.name = "TwoCommands",
                  .arguments = {"--check-pack", "a", "--add-pet", "b"},
                  .error = "mewlark: --add-pet and --check-pack cannot be used together"},
        ErrorCase{.name = "JsonAlone",
                  .arguments = {"--json"},
                  .error = "mewlark: --json goes with --check-pack (see "
                           "mewlark --help)"},
        ErrorCase{.name = "ReplaceWithCheck",
                  .arguments = {"--check-pack", "a", "--replace"},
                  .error = "mewlark: --replace goes with --add-pet (see mewlark --help)"},
        ErrorCase{.name = "FromFox",
                  .arguments = {"--new-pack", "a", "--from", "fox"},
                  .error = "mewlark: --from takes cat or dog, not 'fox'"},
        ErrorCase{.name = "ValueForFlag",
                  .arguments = {"--help=yes"},
                  .error = "mewlark: --help takes no value"},
        ErrorCase{.name = "QtOptionWithoutValue",
                  .arguments = {"-display"},
                  .error = "mewlark: -display needs a value (see mewlark --help)"}),
    test::caseName);

TEST(CommandLineTexts, NameTheBuildsVersionAndEveryOption) {
    // Built from version() itself, so a new version needs no change here. An empty version would
    // pass this comparison, which is why the next line rules it out.
    EXPECT_EQ(CommandLine::versionText(), "mewlark " + std::string(CommandLine::version()) + "\n");
    EXPECT_FALSE(CommandLine::version().empty());
    const std::string help = CommandLine::helpText();
    // The list is kept by hand: an option missing here could vanish from the help unnoticed.
    // find() only shows that a name is mentioned, not what is said about it.
    for (const char* option :
         {"--help", "--version", "--check-pack", "--json", "--preview-pack", "--new-pack", "--from",
          "--add-pet", "--replace", "MEWLARK_DEBUG", "MEWLARK_MISCHIEF", "MEWLARK_HATPREVIEW"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace
} // namespace mewlark
