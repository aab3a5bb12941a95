/*
 * Checks XdgAutostart against real files in a temporary folder: enabling writes a desktop entry,
 * disabling removes it, and enabled() depends on what the entry says as well as on its being
 * there. A second, table-driven part checks how a program path is turned into the value of the
 * Exec key.
 */
#include "XdgAutostart.h"

#include "CaseName.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace mewlark::qt {
namespace {

using test::TempFolder;

// A file that cannot be opened gives an empty string, so the checks on the text then fail.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class XdgAutostartTest : public testing::Test {
  protected:
    // Members are initialised in this order: entry is built from home, and login from entry.
    TempFolder home;
    std::filesystem::path entry = home / "autostart/mewlark.desktop";
    XdgAutostart login{entry, "/usr/bin/mewlark"};
};

TEST_F(XdgAutostartTest, EnablingWritesAnEntryThatStartsTheProgramAndDisablingRemovesIt) {
    EXPECT_FALSE(login.enabled());
    EXPECT_EQ(login.folder(), home / "autostart");
    EXPECT_EQ(login.enable(), std::nullopt);
    EXPECT_TRUE(login.enabled());
    const std::string text = contents(entry);
    EXPECT_TRUE(text.starts_with("[Desktop Entry]\nType=Application\n")) << text;
    // The line breaks at both ends pin the whole line, so nothing may precede or follow the quoted
    // path.
    EXPECT_NE(text.find("\nExec=\"/usr/bin/mewlark\"\n"), std::string::npos) << text;
    EXPECT_EQ(login.disable(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_EQ(login.disable(), std::nullopt); // already gone is fine
}

TEST_F(XdgAutostartTest, AnEntryTheDesktopHidIsOffAndEnablingRestoresIt) {
    home.write("autostart/mewlark.desktop", "[Desktop Entry]\nExec=mewlark\nHidden = true\n");
    EXPECT_FALSE(login.enabled());
    EXPECT_EQ(login.enable(), std::nullopt);
    EXPECT_TRUE(login.enabled());
}

TEST_F(XdgAutostartTest, HiddenInAnotherGroupDoesNotCount) {
    // Hidden belongs to the group it stands in, here an action's and not the entry's own.
    home.write("autostart/mewlark.desktop",
               "[Desktop Entry]\nExec=mewlark\n[Desktop Action x]\nHidden=true\n");
    EXPECT_TRUE(login.enabled());
}

TEST_F(XdgAutostartTest, AFolderThatCannotBeMadeIsReported) {
    // A plain file in the folder's place blocks its creation even for a user whom permissions
    // would not stop.
    home.write("autostart", "a file where the folder should be");
    const auto error = login.enable();
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->empty());
    EXPECT_FALSE(login.enabled());
}

struct ExecCase {
    const char* name;
    const char* program;
    const char* exec; // as written in the file; empty when no entry may be written
};

class XdgAutostartExec : public testing::TestWithParam<ExecCase> {};

TEST_P(XdgAutostartExec, ThePathIsQuotedSoItStartsExactlyThatProgram) {
    const auto& c = GetParam();
    const auto exec = XdgAutostart::execValue(c.program);
    if (*c.exec == '\0')
        EXPECT_EQ(exec, std::nullopt);
    else
        EXPECT_EQ(exec, QString(c.exec));
}

// Two layers of escaping add up: quoting puts a backslash before a quote, backtick, dollar or
// backslash, then the file format doubles every backslash. So $ becomes \\$ and one backslash
// becomes four. A percent sign is doubled, or %u would be read as a field code. A line break would
// begin a second Exec line, so that path gets no value.
INSTANTIATE_TEST_SUITE_P(
    XdgAutostart, XdgAutostartExec,
    testing::Values(
        ExecCase{.name = "plain", .program = "/opt/m/mewlark", .exec = R"("/opt/m/mewlark")"},
        ExecCase{.name = "space", .program = "/home/a b/mewlark", .exec = R"("/home/a b/mewlark")"},
        ExecCase{.name = "shellCharacters",
                 .program = "/x/$HOME`id`\"q",
                 .exec = R"("/x/\\$HOME\\`id\\`\\"q")"},
        ExecCase{.name = "backslash", .program = R"(/x/a\b)", .exec = R"("/x/a\\\\b")"},
        ExecCase{.name = "fieldCode", .program = "/x/100%u", .exec = R"("/x/100%%u")"},
        ExecCase{.name = "lineBreak", .program = "/x/a\nExec=rm", .exec = ""}),
    test::caseName);

} // namespace
} // namespace mewlark::qt
