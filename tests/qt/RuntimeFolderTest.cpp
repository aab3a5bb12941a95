/*
 * Checks which folder RuntimeFolder::locate() picks: the one in XDG_RUNTIME_DIR if it is private
 * and ours, else a fallback in the cache folder, else none. Each test sets up the environment and
 * the disk, calls locate(), and compares both the folder and the warning it returns. The fixture
 * points HOME at a temporary folder, so fallbacks are made there and not in the user's own cache.
 */
#include "RuntimeFolder.h"

#include "CaseName.h"
#include "PathsOfOthers.h"
#include "ScopedVariable.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace mewlark::qt {
namespace {

namespace fs = std::filesystem;
using test::put;
using test::ScopedVariable;
using test::Thing;

class RuntimeFolderTest : public testing::Test {
  protected:
    // The fallback, as a first start makes it.
    fs::path fallback() {
        // Unset for this call, so tests that set the variable themselves can still ask for the
        // fallback to compare with.
        ScopedVariable unset("XDG_RUNTIME_DIR", nullptr);
        return RuntimeFolder::locate().folder;
    }

    test::TempFolder home;
    ScopedVariable homeVariable{"HOME", home.path().c_str()};
    // With this unset the cache folder follows HOME, which makes it .cache inside the temporary
    // home.
    ScopedVariable cacheVariable{"XDG_CACHE_HOME", nullptr};
};

TEST_F(RuntimeFolderTest, TheFallbackIsAPrivateFolderInTheCacheFolder) {
    const fs::path folder = fallback();
    EXPECT_EQ(folder.parent_path(), home / ".cache");
    EXPECT_TRUE(folder.filename().string().starts_with("mewlark-runtime-")) << folder;
    EXPECT_EQ(RuntimeFolder::whyNotPrivate(folder), "");
    EXPECT_EQ(RuntimeFolder::locate().warning, "") << "a missing XDG_RUNTIME_DIR is no news";
    // A second call must come back to the folder the first one made, not make another beside it.
    EXPECT_EQ(fallback(), folder) << "not found again";
}

// One thing to find at XDG_RUNTIME_DIR and what should come of it. The warning is matched as a
// part of the text, but a folder that is used must give no warning at all.
struct RuntimeCase {
    const char* name;
    Thing thing;
    bool used;
    const char* warning; // part of what is said when it is passed over
};

class XdgRuntimeDirTest : public RuntimeFolderTest,
                          public testing::WithParamInterface<RuntimeCase> {};

// $XDG_RUNTIME_DIR is used only when it is a private folder of ours; else the fallback is.
TEST_P(XdgRuntimeDirTest, IsUsedOnlyWhenPrivateAndOurs) {
    const fs::path runtime = home / "run";
    // False means the thing could not be made, so the case is skipped and not failed.
    if (!put(GetParam().thing, runtime))
        GTEST_SKIP() << "giving a folder to another user takes root";
    ScopedVariable variable("XDG_RUNTIME_DIR", runtime.c_str());
    const RuntimeFolder::Found found = RuntimeFolder::locate();
    if (GetParam().used) {
        EXPECT_EQ(found.folder, runtime);
        EXPECT_EQ(found.warning, "");
        return;
    }
    EXPECT_EQ(found.folder, fallback());
    // The warning must name the refused path as well as the reason. For "open" it holds the path
    // of home/run and "has mode 0777, not 0700", while the folder returned is the fallback.
    EXPECT_NE(found.warning.find(runtime.string()), std::string::npos) << found.warning;
    EXPECT_NE(found.warning.find(GetParam().warning), std::string::npos) << found.warning;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XdgRuntimeDirTest,
    testing::Values(
        RuntimeCase{.name = "private", .thing = Thing::privateFolder, .used = true, .warning = ""},
        RuntimeCase{.name = "open",
                    .thing = Thing::openFolder,
                    .used = false,
                    .warning = "has mode 0777, not 0700"},
        RuntimeCase{.name = "others",
                    .thing = Thing::othersFolder,
                    .used = false,
                    .warning = "belongs to user 65534"},
        RuntimeCase{.name = "link",
                    .thing = Thing::linkToPrivateFolder,
                    .used = false,
                    .warning = "symbolic link"},
        RuntimeCase{
            .name = "file", .thing = Thing::file, .used = false, .warning = "is not a folder"}),
    test::caseName);

TEST_F(RuntimeFolderTest, ARelativeOrMissingXdgRuntimeDirIsPassedOver) {
    // The first is relative, the second absolute but missing; the warning must quote either one as
    // it was given.
    for (const char* runtime : {"run", "/nowhere/run"}) {
        ScopedVariable variable("XDG_RUNTIME_DIR", runtime);
        const RuntimeFolder::Found found = RuntimeFolder::locate();
        EXPECT_EQ(found.folder, fallback()) << runtime;
        EXPECT_NE(found.warning.find(runtime), std::string::npos) << found.warning;
    }
}

class SpoiledFallbackTest : public RuntimeFolderTest, public testing::WithParamInterface<Thing> {};

// Made first by someone else, or spoiled after: no folder at all, rather than one not ours.
TEST_P(SpoiledFallbackTest, IsNotUsed) {
    // This call makes the folder and tells its path, so that the spoiled thing can be put exactly
    // where the next locate() looks.
    const fs::path folder = fallback();
    if (!put(GetParam(), folder))
        GTEST_SKIP() << "giving a folder to another user takes root";
    ScopedVariable unset("XDG_RUNTIME_DIR", nullptr);
    const RuntimeFolder::Found found = RuntimeFolder::locate();
    // An empty path is how locate() says that it has no folder to offer; the warning then names
    // the fallback it refused.
    EXPECT_EQ(found.folder, fs::path());
    EXPECT_NE(found.warning.find(folder.string()), std::string::npos) << found.warning;
}

// Thing::privateFolder is left out, as that is the one kind that would rightly be accepted.
INSTANTIATE_TEST_SUITE_P(Cases, SpoiledFallbackTest,
                         testing::Values(Thing::openFolder, Thing::othersFolder,
                                         Thing::linkToPrivateFolder, Thing::file),
                         testing::PrintToStringParamName());

TEST_F(RuntimeFolderTest, WithoutAHomeThereIsNoFolder) {
    // Together with XDG_CACHE_HOME, which the fixture unsets, this leaves no variable to build a
    // path from.
    ScopedVariable unsetHome("HOME", nullptr);
    ScopedVariable unsetRuntime("XDG_RUNTIME_DIR", nullptr);
    const RuntimeFolder::Found found = RuntimeFolder::locate();
    EXPECT_EQ(found.folder, fs::path());
    EXPECT_NE(found.warning, "");
}

} // namespace
} // namespace mewlark::qt
