/*
 * Covers the parts that let the pet learn the pointer's place on a Wayland desktop: telling which
 * desktop the session runs, and working out the files and commands for KWin's script or the GNOME
 * Shell extension. Commands are compared as lists of words and are not run. A DesktopSide carries
 * the shipped and installed folders from the function that builds it to the explanation and to the
 * check of the installed copy. The last tests cover the text form of string lists that gsettings
 * prints and takes.
 */
#include "platform/wayland/DesktopSide.h"
#include "CaseName.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace mewlark {
namespace {

// The variables stand in this order: session type, Wayland display, and the desktop's names
// separated by colons.
struct SessionCase {
    const char* name;
    SessionVariables variables;
    SessionDesktop desktop;
};

class SessionDesktops : public testing::TestWithParam<SessionCase> {};

TEST_P(SessionDesktops, AreToldFromTheSessionsVariables) {
    EXPECT_EQ(sessionDesktop(GetParam().variables), GetParam().desktop);
}

// The session type decides first; only when it is empty does a Wayland display mean Wayland, and
// with neither the answer is X11. The desktop's names are then compared whole, item by item:
// ubuntu:GNOME contains GNOME as an item, while GNOMEish does not match.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionDesktops,
    testing::Values(SessionCase{.name = "x11Plasma",
                                .variables = {"x11", "", "KDE"},
                                .desktop = SessionDesktop::x11},
                    // A Wayland compositor nested in an X11 session still leaves the session X11.
                    SessionCase{.name = "x11WithWaylandDisplay",
                                .variables = {"x11", "wayland-0", "GNOME"},
                                .desktop = SessionDesktop::x11},
                    SessionCase{.name = "nothingKnown",
                                .variables = {"", "", ""},
                                .desktop = SessionDesktop::x11},
                    SessionCase{.name = "plasma",
                                .variables = {"wayland", "wayland-0", "KDE"},
                                .desktop = SessionDesktop::kdePlasma},
                    SessionCase{.name = "ubuntu",
                                .variables = {"wayland", "wayland-0", "ubuntu:GNOME"},
                                .desktop = SessionDesktop::gnome},
                    SessionCase{.name = "gnomeClassic",
                                .variables = {"wayland", "", "GNOME-Classic:GNOME"},
                                .desktop = SessionDesktop::gnome},
                    SessionCase{.name = "noSessionType",
                                .variables = {"", "wayland-1", "KDE"},
                                .desktop = SessionDesktop::kdePlasma},
                    SessionCase{.name = "sway",
                                .variables = {"wayland", "wayland-1", "sway"},
                                .desktop = SessionDesktop::otherWayland},
                    SessionCase{.name = "nameOnlyContainsGnome",
                                .variables = {"wayland", "", "GNOMEish"},
                                .desktop = SessionDesktop::otherWayland}),
    test::caseName);

TEST(KWinScript, InstallsFromTheShippedPackageWithThePlasmaVersionsTools) {
    const DesktopSide side =
        KWinScript::side("/usr/share/mewlark/desktop-side", "/home/u/.local/share");
    EXPECT_EQ(side.installed, "/home/u/.local/share/kwin/scripts/mewlark-pointer");
    EXPECT_FALSE(side.needsNewLogin);
    // The first argument picks the tool by its Plasma version, and the last says whether to
    // upgrade a copy that is already there. Installing takes the path of the shipped package,
    // whereas removing, below, takes the script's id.
    EXPECT_EQ(KWinScript::install(5, side, false),
              (Command{"kpackagetool5", "--type=KWin/Script", "--install",
                       "/usr/share/mewlark/desktop-side/kwin/mewlark-pointer"}));
    EXPECT_EQ(KWinScript::install(6, side, true)[0], "kpackagetool6");
    EXPECT_EQ(KWinScript::install(6, side, true)[2], "--upgrade");
    EXPECT_EQ(KWinScript::mainScript(side),
              "/home/u/.local/share/kwin/scripts/mewlark-pointer/contents/code/main.js");
    EXPECT_EQ(KWinScript::remove(6),
              (Command{"kpackagetool6", "--type=KWin/Script", "--remove", "mewlark-pointer"}));
}

TEST(KWinScript, IsSwitchedOnAndOffInKWinsConfiguration) {
    EXPECT_EQ(KWinScript::setEnabled(5, true),
              (Command{"kwriteconfig5", "--file", "kwinrc", "--group", "Plugins", "--key",
                       "mewlark-pointerEnabled", "--type", "bool", "true"}));
    // Switching off deletes the key instead of writing false, which leaves no entry behind in
    // kwinrc.
    EXPECT_EQ(KWinScript::setEnabled(6, false),
              (Command{"kwriteconfig6", "--file", "kwinrc", "--group", "Plugins", "--key",
                       "mewlark-pointerEnabled", "--delete"}));
    EXPECT_TRUE(KWinScript::enabledReading("true\n"));
    // An absent key reads as an empty line, so this is what follows after switching off. The
    // readings come with their newline, which must not hide a true.
    EXPECT_FALSE(KWinScript::enabledReading("\n"));
    EXPECT_FALSE(KWinScript::enabledReading("false\n"));
    // An empty version text counts as Plasma 5.
    EXPECT_EQ(KWinScript::plasmaVersion(""), 5);
    EXPECT_EQ(KWinScript::plasmaVersion("5"), 5);
    EXPECT_EQ(KWinScript::plasmaVersion("6"), 6);
}

TEST(SessionDesktop, OnlyKWin5IgnoresInputRegions) {
    EXPECT_FALSE(honoursInputRegions(SessionDesktop::kdePlasma, 5));
    EXPECT_TRUE(honoursInputRegions(SessionDesktop::kdePlasma, 6));
    // The version matters only together with KDE Plasma; for other desktops the same 5 changes
    // nothing.
    EXPECT_TRUE(honoursInputRegions(SessionDesktop::gnome, 5));
    EXPECT_TRUE(honoursInputRegions(SessionDesktop::x11, 5));
}

// There are two shipped formats: 43 serves versions 43 and 44, and 45 serves 45 and later, since
// GNOME Shell 45 moved extensions to ES modules. Version 42 has no fitting format and gives an
// empty result.
TEST(ShellExtension, TakesTheFormatOfTheShellVersion) {
    const std::filesystem::path shipped = "/usr/share/mewlark/desktop-side";
    EXPECT_FALSE(ShellExtension::side(42, shipped, "/d"));
    EXPECT_EQ(ShellExtension::side(43, shipped, "/d")->shipped,
              shipped / "gnome-shell/43/pointer@mewlark.github.io");
    EXPECT_EQ(ShellExtension::side(44, shipped, "/d")->shipped,
              shipped / "gnome-shell/43/pointer@mewlark.github.io");
    EXPECT_EQ(ShellExtension::side(47, shipped, "/d")->shipped,
              shipped / "gnome-shell/45/pointer@mewlark.github.io");
    // The installed path leaves out the format's number, because the shell looks for an extension
    // in a folder named by its id alone.
    EXPECT_EQ(ShellExtension::side(47, shipped, "/d")->installed,
              "/d/gnome-shell/extensions/pointer@mewlark.github.io");
    EXPECT_TRUE(ShellExtension::side(47, shipped, "/d")->needsNewLogin);
    // Only the major number counts, so .9 and .beta are dropped. Text without a version gives no
    // value, which side() could not have been asked about.
    EXPECT_EQ(ShellExtension::shellVersion("GNOME Shell 43.9\n"), 43);
    EXPECT_EQ(ShellExtension::shellVersion("GNOME Shell 45.beta"), 45);
    EXPECT_FALSE(ShellExtension::shellVersion("command not found"));
}

TEST(DesktopSide, TheExplanationSaysWhatGoesWhereAndWhenItWorks) {
    const DesktopSide kde = KWinScript::side("/s", "/home/u/.local/share");
    EXPECT_EQ(kde.explanation(),
              "Mewlark will install a small KWin script into "
              "/home/u/.local/share/kwin/scripts/mewlark-pointer and switch it on, so that KDE "
              "Plasma tells the pet where the pointer is over every window.");
    const std::string gnome = ShellExtension::side(43, "/s", "/h")->explanation();
    EXPECT_NE(gnome.find("GNOME Shell extension into /h/gnome-shell/extensions/"),
              std::string::npos);
    // This ending comes from needsNewLogin. The KWin text above ends without it, as its script
    // needs no new login.
    EXPECT_TRUE(gnome.ends_with("; it takes effect after you next log in."));
}

// What another version of Mewlark may have left installed, beside this version's files.
struct InstalledCopyCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> installed;
    bool asShipped;
};

class InstalledCopies : public testing::TestWithParam<InstalledCopyCase> {};

TEST_P(InstalledCopies, AreTheShippedFilesUnchanged) {
    test::TempFolder folder;
    const std::vector<std::pair<std::string, std::string>> shipped = {
        {"metadata.json", "{}"}, {"contents/code/main.js", "tell();"}};
    // The shipped files include one in nested folders, so the comparison has to go down the whole
    // tree and not just the top folder.
    for (const auto& [name, text] : shipped)
        folder.write("shipped/" + name, text);
    for (const auto& [name, text] : GetParam().installed)
        folder.write("installed/" + name, text);
    // Built in the usual way and then pointed at the temporary folders, so only the comparison of
    // files is under test.
    DesktopSide side = KWinScript::side("/s", "/d");
    side.shipped = folder / "shipped";
    side.installed = folder / "installed";
    EXPECT_EQ(side.installedAsShipped(), GetParam().asShipped);
}

// Each shipped file must be there with the same text, while files that only the installed folder
// has are ignored. In gone nothing is written under installed, so a missing folder must give false
// and not an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstalledCopies,
    testing::Values(InstalledCopyCase{.name = "same",
                                      .installed = {{"metadata.json", "{}"},
                                                    {"contents/code/main.js", "tell();"}},
                                      .asShipped = true},
                    InstalledCopyCase{.name = "withAFileOfItsOwn",
                                      .installed = {{"metadata.json", "{}"},
                                                    {"contents/code/main.js", "tell();"},
                                                    {"notes.txt", ""}},
                                      .asShipped = true},
                    InstalledCopyCase{.name = "olderScript",
                                      .installed = {{"metadata.json", "{}"},
                                                    {"contents/code/main.js", "tellAll();"}},
                                      .asShipped = false},
                    InstalledCopyCase{.name = "lackingAFile",
                                      .installed = {{"metadata.json", "{}"}},
                                      .asShipped = false},
                    InstalledCopyCase{.name = "gone", .installed = {}, .asShipped = false}),
    test::caseName);

// An empty optional means that the text could not be read as a list, which must not be confused
// with a list that has no items.
struct ListCase {
    const char* name;
    std::string text;
    std::optional<std::vector<std::string>> strings;
};

class GSettingsLists : public testing::TestWithParam<ListCase> {};

TEST_P(GSettingsLists, AreReadAsGSettingsPrintsThem) {
    EXPECT_EQ(parseStringList(GetParam().text), GetParam().strings);
}

// An empty list comes as @as [], because without items its type has to be written out. A string
// holding an apostrophe comes in double quotes, so both kinds of quotes must be read. In the raw
// text a doubled backslash stands for a single one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GSettingsLists,
    testing::Values(
        ListCase{.name = "empty", .text = "@as []\n", .strings = std::vector<std::string>{}},
        ListCase{.name = "two",
                 .text = "['a@b.org', 'c@d']\n",
                 .strings = std::vector<std::string>{"a@b.org", "c@d"}},
        ListCase{.name = "quoteInside",
                 .text = R"(["it's", 'back\\slash'])",
                 .strings = std::vector<std::string>{"it's", "back\\slash"}},
        ListCase{.name = "notAList", .text = "No such key", .strings = std::nullopt},
        ListCase{.name = "unterminated", .text = "['a', 'b", .strings = std::nullopt},
        ListCase{.name = "noComma", .text = "['a' 'b']", .strings = std::nullopt}),
    test::caseName);

TEST(GSettingsLists, AreWrittenSoThatTheyReadBackTheSame) {
    const std::vector<std::string> strings{"a@b", "it's", "back\\slash"};
    // Writing uses single quotes throughout and escapes the apostrophe, unlike the printed form
    // read above. Reading must therefore accept both forms for the round trip below to hold.
    EXPECT_EQ(formatStringList(strings), R"(['a@b', 'it\'s', 'back\\slash'])");
    EXPECT_EQ(parseStringList(formatStringList(strings)), strings);
    EXPECT_EQ(formatStringList({}), "@as []");
}

TEST(GSettingsLists, GainAnItemOnceAndLoseItEverywhere) {
    using List = std::vector<std::string>;
    EXPECT_EQ(withItem({"a", "m"}, "m"), (List{"a", "m"}));
    // An item already in the list ends up once, at the end, so the order of the others is kept but
    // its own place is not.
    EXPECT_EQ(withItem({"m", "a"}, "m"), (List{"a", "m"}));
    EXPECT_EQ(withItem({}, "m"), (List{"m"}));
    // Both copies go; removing only the first would leave the item in force.
    EXPECT_EQ(withoutItem({"m", "a", "m"}, "m"), (List{"a"}));
}

} // namespace
} // namespace mewlark
