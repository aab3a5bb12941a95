/*
 * Builds archives and pack folders in temporary directories, hands them to PackInstall::add, and
 * compares the status, the wording and the files left on disk with what is expected. Two tables
 * drive most of the work: one of archives that must be refused with nothing written, one of
 * archives that must end as a pack that loads. A row carries a function that makes its member
 * list, usually packMembers with something added, and writeArchive turns that list into a real zip
 * or gzipped tar. listing then shows the exact paths under a folder, so a stray file or leftover
 * staging folder fails the test. The single tests cover folder sources, badly named sources,
 * replacing, built-in ids and the byte limit of PackArchive::unpack.
 */
#include "packs/PackInstall.h"

#include "CaseName.h"
#include "PackFixture.h"
#include "TempFolder.h"
#include "platform/Files.h"

#include <archive.h>
#include <archive_entry.h>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace mewlark {
namespace {

using namespace test;
namespace fs = std::filesystem;

// One archive entry to be written. The rows fill it by position, as in {"pip/link.png", "",
// Member::Type::symlink, "/etc/passwd"}, so the order of the fields matters.
struct Member {
    std::string path;
    // Written only for Type::file; the other types get a header and no body.
    std::string data;
    enum class Type { file, folder, symlink, hardlink, device, fifo } type = Type::file;
    // Read only for symlinks and hard links; the default lets the other rows leave it out.
    std::string linkTarget = {};
};

enum class Format { zip, tarGz };

// Writes the members with libarchive, as any zip or tar tool would.
void writeArchive(const fs::path& file, const std::vector<Member>& members,
                  Format format = Format::zip) {
    // The ASSERT macros need a function that returns void, and a failed one leaves only this
    // function: the calling test runs on.
    archive* out = archive_write_new();
    if (format == Format::zip) {
        archive_write_set_format_zip(out);
    } else {
        archive_write_set_format_pax_restricted(out);
        archive_write_add_filter_gzip(out);
    }
    ASSERT_EQ(archive_write_open_filename(out, file.c_str()), ARCHIVE_OK);
    for (const Member& member : members) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, member.path.c_str());
        archive_entry_set_perm(entry, 0644);
        switch (member.type) {
        case Member::Type::file:
            archive_entry_set_filetype(entry, AE_IFREG);
            // The header records the size, so it has to be known before the header is written and
            // must match the bytes that follow.
            archive_entry_set_size(entry, la_int64_t(member.data.size()));
            break;
        case Member::Type::folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            break;
        case Member::Type::symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, member.linkTarget.c_str());
            break;
        case Member::Type::hardlink:
            // libarchive has no file type for a hard link: it is a regular entry that also names a
            // target. Setting the target is what makes it a link.
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, member.linkTarget.c_str());
            break;
        case Member::Type::device:
            archive_entry_set_filetype(entry, AE_IFCHR);
            archive_entry_set_rdev(entry, 0x0501);
            break;
        case Member::Type::fifo:
            archive_entry_set_filetype(entry, AE_IFIFO);
            break;
        }
        // libarchive's codes fall as things get worse, from ARCHIVE_OK at 0 through ARCHIVE_WARN
        // to the failures below it, so this accepts a warning and stops at a real failure.
        ASSERT_GE(archive_write_header(out, entry), ARCHIVE_WARN) << archive_error_string(out);
        if (member.type == Member::Type::file && !member.data.empty())
            archive_write_data(out, member.data.data(), member.data.size());
        archive_entry_free(entry);
    }
    // Closing writes the end of the archive, such as a zip's central directory, so the file is not
    // complete before this.
    archive_write_close(out);
    archive_write_free(out);
}

// The files of a good pack, each under `prefix`.
std::vector<Member> packMembers(const std::string& prefix, const std::string& name = "Pip",
                                const std::vector<Pose>& poses = allPoses()) {
    // writePack makes a real pack on disk and its files are read back into memory, so the members
    // do not depend on the folder after the return. An empty prefix gives loose files, "pip/" a
    // pack folder. The name goes into the JSON as it is, so it must not hold quotes or
    // backslashes.
    TempFolder folder;
    writePack(folder.path(), R"({"name": ")" + name + R"("})", poses);
    std::vector<Member> members;
    // The order of a directory iterator is unspecified, so no test may count on which member comes
    // first.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        members.push_back(
            {prefix + entry.path().filename().string(), *Files::readText(entry.path(), 1 << 20)});
    return members;
}

// Gives a pack that lacks just one required pose, which makes it a well-formed archive of a pack
// that cannot load.
std::vector<Pose> requiredPosesBut(Pose left) {
    auto poses = requiredPoses();
    std::erase(poses, left);
    return poses;
}

// Takes the list by value and appends the extras in argument order. The odd entry thus comes after
// a whole good pack, and a refusal that leaves nothing behind shows that the good files before it
// were not left installed.
template <typename... More> std::vector<Member> with(std::vector<Member> members, More... more) {
    (members.push_back(more), ...);
    return members;
}

// Every path under a folder, to see that nothing else was written.
std::set<std::string> listing(const fs::path& folder) {
    // Folders are listed as well as files, so even an empty leftover folder shows up. Paths are
    // relative to the folder, and the set makes the order of the walk irrelevant. A folder that
    // does not exist makes the iterator throw.
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        paths.insert(entry.path().lexically_relative(folder).string());
    return paths;
}

// 80 << 20 is 83,886,080 bytes, more than the 64 MB named in the ZipBomb refusal, while equal
// bytes compress to a small archive.
const std::string zeros(80u << 20, '\0');

struct HostileCase {
    const char* name;
    // A function rather than a list, so the temporary pack is made when the case runs and not
    // while the tests are being registered.
    std::function<std::vector<Member>()> members;
    Format format;
    // Only looked for inside the refusal, so a row may give just the part that matters.
    const char* refusal;
};

class PackInstallRefuses : public testing::TestWithParam<HostileCase> {};

TEST_P(PackInstallRefuses, HostileArchivesWritingNothing) {
    const auto& c = GetParam();
    TempFolder downloads, home;
    // The name stays pip.zip for the tar rows too. They still expect refusals about single
    // entries, so the format has to be told from the content, not the extension.
    const fs::path archive = downloads / "pip.zip";
    writeArchive(archive, c.members(), c.format);
    const fs::path pets = home / "Pets";
    // Pets exists beforehand, so after a refusal the listing of home must be exactly "Pets":
    // anything inside it or beside it would add a path.
    fs::create_directories(pets);

    const auto result = PackInstall::add({archive, pets, {}});
    EXPECT_EQ(result.status, PackInstall::Result::Status::refused);
    EXPECT_NE(result.refusal.find(c.refusal), std::string::npos) << result.refusal;
    EXPECT_EQ(listing(home.path()), std::set<std::string>{"Pets"});
    EXPECT_EQ(listing(downloads.path()), std::set<std::string>{"pip.zip"});
    // A file written through the absolute path would land outside both temporary folders, where
    // neither listing could see it.
    EXPECT_FALSE(fs::exists("/tmp/mewlark-test-absolute.png"));
    const std::string text = PackInstall::text(result, archive);
    // rfind starts at the last "mewlark: ", so lines printed before it are not compared, but the
    // closing line must match to the final newline. If that prefix were missing, substr would
    // throw and fail the test.
    EXPECT_EQ(text.substr(text.rfind("mewlark: ")),
              "mewlark: cannot add " + archive.string() + ": " + result.refusal + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackInstallRefuses,
    testing::Values(
        HostileCase{.name = "Traversal",
                    .members =
                        [] {
                            return with(packMembers("pip/"), Member{"../evil.png", "x"});
                        },
                    .format = Format::zip,
                    .refusal = "\"../evil.png\" climbs out of its folder with \"..\""},
        HostileCase{.name = "TraversalInside",
                    .members =
                        [] {
                            // The path begins inside the pack folder: "pip" goes down one, the
                            // first ".." returns to the top and the second leaves it. Looking only
                            // at the start of the path would miss this.
                            return with(packMembers("pip/"), Member{"pip/../../evil.png", "x"});
                        },
                    .format = Format::zip,
                    .refusal = "climbs out of its folder"},
        HostileCase{.name = "WindowsTraversal",
                    .members =
                        [] {
                            // The escapes stand for ..\..\evil.png. On POSIX a backslash is an
                            // ordinary character in a file name, so the check has to treat it as a
                            // separator on its own account.
                            return with(packMembers("pip/"), Member{"..\\..\\evil.png", "x"});
                        },
                    .format = Format::zip,
                    .refusal = "climbs out of its folder"},
        HostileCase{
            .name = "AbsolutePath",
            .members =
                [] {
                    return with(packMembers("pip/"), Member{"/tmp/mewlark-test-absolute.png", "x"});
                },
            .format = Format::zip,
            .refusal = "\"/tmp/mewlark-test-absolute.png\" is an absolute path"},
        HostileCase{.name = "Symlink",
                    .members =
                        [] {
                            return with(
                                packMembers("pip/"),
                                Member{"pip/link.png", "", Member::Type::symlink, "/etc/passwd"});
                        },
                    .format = Format::zip,
                    .refusal = "\"pip/link.png\" is a link"},
        HostileCase{.name = "HardLink",
                    .members =
                        [] {
                            // Written as tar, a format that has an entry kind for hard links; the
                            // same goes for the device and fifo rows below.
                            return with(
                                packMembers("pip/"),
                                Member{"pip/copy.png", "", Member::Type::hardlink, "/etc/passwd"});
                        },
                    .format = Format::tarGz,
                    .refusal = "\"pip/copy.png\" is a link"},
        HostileCase{
            .name = "Device",
            .members =
                [] {
                    return with(packMembers("pip/"), Member{"pip/tty", "", Member::Type::device});
                },
            .format = Format::tarGz,
            .refusal = "\"pip/tty\" is a device file"},
        HostileCase{
            .name = "Fifo",
            .members =
                [] {
                    return with(packMembers("pip/"), Member{"pip/pipe", "", Member::Type::fifo});
                },
            .format = Format::tarGz,
            .refusal = "\"pip/pipe\" is not a plain file or folder"},
        HostileCase{.name = "ZipBomb",
                    .members =
                        [] {
                            // The file has a harmless name and place, so only the unpacked size
                            // can bring the refusal.
                            return with(packMembers("pip/"), Member{"pip/big.png", zeros});
                        },
                    .format = Format::zip,
                    .refusal = "it unpacks to more than 64 MB"},
        HostileCase{.name = "TooManyEntries",
                    .members =
                        [] {
                            auto members = packMembers("pip/");
                            // The 100 extras alone would just reach the limit; the pack's own
                            // files push the count over it.
                            for (int i = 0; i < 100; ++i)
                                members.push_back({"pip/extra" + std::to_string(i) + ".txt", "x"});
                            return members;
                        },
                    .format = Format::zip,
                    .refusal = "more than 100 entries"},
        HostileCase{.name = "TwoPacks",
                    .members =
                        [] {
                            auto members = packMembers("pip/");
                            // The second pack is good too, so the refusal is about there being
                            // two, and its text names both folders.
                            for (auto& member : packMembers("tom/", "Tom"))
                                members.push_back(member);
                            return members;
                        },
                    .format = Format::zip,
                    .refusal = "it holds more than one pack (\"pip\", \"tom\")"},
        HostileCase{.name = "Empty",
                    .members = [] { return std::vector<Member>{}; },
                    .format = Format::zip,
                    .refusal = "the archive is empty"},
        HostileCase{.name = "OnlyFolders",
                    .members =
                        [] {
                            // The archive has an entry, so it is not "empty" as in the row above,
                            // but there is no file in it to install.
                            return std::vector<Member>{{"pip/", "", Member::Type::folder}};
                        },
                    .format = Format::zip,
                    .refusal = "it holds no files"},
        HostileCase{.name = "Nested",
                    .members =
                        [] {
                            return with(packMembers("pip/"), Member{"pip/art/idle.png", "x"});
                        },
                    .format = Format::zip,
                    .refusal = "\"pip/art/idle.png\" lies in a folder inside the pack"},
        HostileCase{.name = "LooseBesideFolder",
                    .members =
                        [] {
                            return with(packMembers("pip/"), Member{"README.txt", "x"});
                        },
                    .format = Format::zip,
                    .refusal = "\"README.txt\" lies beside the pack folder \"pip\""},
        HostileCase{.name = "Twice",
                    .members =
                        [] {
                            // packMembers has already supplied pip/idle.png, so this entry has the
                            // same path with other content.
                            return with(packMembers("pip/"), Member{"pip/idle.png", "x"});
                        },
                    .format = Format::zip,
                    .refusal = "\"pip/idle.png\" is there twice"},
        HostileCase{.name = "NewlineInAFileName",
                    .members =
                        [] {
                            return with(packMembers("pip/"), Member{"pip/idle\n.png", "x"});
                        },
                    .format = Format::tarGz,
                    .refusal = "has control characters or bytes that are not UTF-8"},
        HostileCase{.name = "FileNameNotUtf8",
                    .members =
                        [] {
                            // The bytes 0xff and 0xfe never occur in valid UTF-8.
                            return with(packMembers("pip/"), Member{"pip/\xff\xfe.png", "x"});
                        },
                    .format = Format::zip,
                    .refusal = "has control characters or bytes that are not UTF-8"},
        HostileCase{.name = "PackFolderNotUtf8",
                    .members = [] { return packMembers("p\xc3\x28p/"); },
                    .format = Format::tarGz,
                    .refusal = "has control characters or bytes that are not UTF-8"},
        HostileCase{.name = "HiddenName",
                    .members = [] { return packMembers(".pip/"); },
                    .format = Format::zip,
                    .refusal = "the pack's name \".pip\" cannot be a pet's folder name"},
        HostileCase{
            .name = "SkippedPack",
            .members = [] { return packMembers("pip/", "Pip", requiredPosesBut(Pose::sleep)); },
            .format = Format::zip,
            .refusal = "Mewlark would skip this pack"}),
    caseName);

// A folder or an archive of loose files gives the pack its name.
TEST(PackInstall, RefusesASourceNamedWithBytesThatAreNotUtf8) {
    TempFolder downloads, home;
    const fs::path folder = downloads / "p\xffp";
    writePack(folder, R"({"name": "Pip"})", allPoses());
    const fs::path archive = downloads / "t\xffm.zip";
    // The empty prefix makes the files loose, so the bad byte in the archive's own name is what
    // reaches the pack's name.
    writeArchive(archive, packMembers(""));
    for (const fs::path& source : {folder, archive}) {
        const auto result = PackInstall::add({source, home / "Pets", {}});
        EXPECT_EQ(result.status, PackInstall::Result::Status::refused) << source;
        EXPECT_NE(result.refusal.find("bytes that are not UTF-8"), std::string::npos)
            << result.refusal;
    }
    // Pets was not created here, so this also shows that a refused add does not leave that folder
    // behind.
    EXPECT_TRUE(listing(home.path()).empty());
}

TEST(PackInstall, RefusesAFileThatIsNoArchive) {
    TempFolder downloads, home;
    const auto file = downloads.write("pip.zip", "hello, not a zip");
    const auto result = PackInstall::add({file, home / "Pets", {}});
    EXPECT_EQ(result.status, PackInstall::Result::Status::refused);
    // Only the start of the message is fixed; what follows it may vary.
    EXPECT_TRUE(result.refusal.starts_with("not a zip or tar archive")) << result.refusal;
    EXPECT_TRUE(listing(home.path()).empty());
}

TEST(PackInstall, SaysWhyTheAppWouldSkipThePackInTermsOfTheArchive) {
    TempFolder downloads, home;
    const fs::path archive = downloads / "pip.zip";
    writeArchive(archive, packMembers("pip/", "Pip", requiredPosesBut(Pose::sleep)));
    const auto result = PackInstall::add({archive, home / "Pets", {}});
    // The line must name the archive the user gave, not a folder used while unpacking. The reasons
    // are a list apart from the refusal, which the SkippedPack row checks.
    EXPECT_EQ(result.reasons, std::vector<std::string>{"Pet pack " + archive.string() +
                                                       " is missing poses: sleep"});
}

// A row whose archive must install. The id is stated apart from the archive's name because the two
// may differ.
struct GoodCase {
    const char* name;
    // Decides the id only when the files lie loose: tom.tar.gz gives "tom", with both extensions
    // dropped. With a pack folder inside, the folder's name wins, so x.zip still gives "pip".
    const char* archiveName;
    std::function<std::vector<Member>()> members;
    Format format;
    const char* id;
};

class PackInstallAdds : public testing::TestWithParam<GoodCase> {};

TEST_P(PackInstallAdds, APackThatLoads) {
    const auto& c = GetParam();
    TempFolder downloads, home;
    const fs::path archive = downloads / c.archiveName;
    writeArchive(archive, c.members(), c.format);
    const auto result = PackInstall::add({archive, home / "Pets", {}});
    // The checks below read the result's id and target, so the test stops here if nothing was
    // added.
    ASSERT_EQ(result.status, PackInstall::Result::Status::added) << result.refusal;
    EXPECT_EQ(result.id, c.id);
    EXPECT_EQ(result.target, home / "Pets" / c.id);
    EXPECT_TRUE(PackCheck::check(result.target, {}).loads);
    // The pack's own files, and no staging folder beside it.
    std::set<std::string> expected{c.id};
    // Builds the expected names afresh from the id, so a "./" prefix, loose files or extras in the
    // archive must leave no trace: whatever the layout, the outcome is pip/idle.png and its like.
    for (const auto& member : packMembers(std::string(c.id) + "/"))
        expected.insert(member.path);
    EXPECT_EQ(listing(home / "Pets"), expected);
    // The name shown comes from pet.json, not from the id: the LooseFiles row installs as "tom"
    // yet still reads "Added Pip". The fixture pack has no sound, hence the one warning.
    EXPECT_EQ(PackInstall::text(result, archive),
              "warning: no sound.wav (or sound.mp3, .m4a, .aiff, .caf): the pet makes no sound\n"
              "Added Pip to your pets: " +
                  result.target.string() + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackInstallAdds,
    testing::Values(
        GoodCase{.name = "Folder",
                 .archiveName = "pip.zip",
                 .members = [] { return packMembers("pip/"); },
                 .format = Format::zip,
                 .id = "pip"},
        GoodCase{.name = "FolderEntryAndDotSlash",
                 .archiveName = "x.zip",
                 .members =
                     [] {
                         // The files and the folder's own entry both start with "./", which must
                         // not count as a folder level, or the files would seem nested.
                         auto members = packMembers("./pip/");
                         members.insert(members.begin(), {"./pip/", "", Member::Type::folder});
                         return members;
                     },
                 .format = Format::zip,
                 .id = "pip"},
        GoodCase{.name = "LooseFiles",
                 .archiveName = "tom.tar.gz",
                 .members = [] { return packMembers(""); },
                 .format = Format::tarGz,
                 .id = "tom"},
        GoodCase{.name = "MacExtras",
                 .archiveName = "pip.zip",
                 .members =
                     [] {
                         // The first extra lies in a second top-level folder and would otherwise
                         // look like another pack. Both must be left out quietly: the install
                         // succeeds and the listing shows neither.
                         return with(packMembers("pip/"), Member{"__MACOSX/pip/._idle.png", "x"},
                                     Member{"pip/.DS_Store", "x"});
                     },
                 .format = Format::zip,
                 .id = "pip"}),
    caseName);

TEST(PackInstall, AddsAFolderToo) {
    TempFolder source, home;
    writePack(source / "pip", R"({"name": "Pip"})", allPoses());
    // With the trailing "." the last part of the path is not "pip", yet the pack must still be
    // installed under that name.
    const auto result = PackInstall::add({source / "pip" / ".", home / "Pets", {}});
    ASSERT_EQ(result.status, PackInstall::Result::Status::added) << result.refusal;
    EXPECT_EQ(listing(home / "Pets" / "pip"), listing(source / "pip"));
}

TEST(PackInstall, ReplacesAnInstalledPackOnlyWhenAsked) {
    TempFolder downloads, home;
    const fs::path pets = home / "Pets";
    // The old pack has the required poses only and the new one has the full set, so the two can be
    // told apart by their files as well as by their names.
    writePack(pets / "pip", R"({"name": "Old Pip"})", requiredPoses());
    const fs::path archive = downloads / "pip.zip";
    writeArchive(archive, packMembers("pip/", "New Pip"));
    // Taken before the first add, so that a "taken" answer can be shown to have changed no path.
    const auto before = listing(home.path());

    const auto taken = PackInstall::add({archive, pets, {}});
    EXPECT_EQ(taken.status, PackInstall::Result::Status::taken);
    EXPECT_EQ(taken.refusal,
              "a pet pack named pip is installed already, in " + (pets / "pip").string());
    EXPECT_EQ(listing(home.path()), before);
    EXPECT_EQ(PackCheck::check(pets / "pip", {}).info->name, "Old Pip");

    // The fourth value asks for replacement; left out, as above, an installed pack stays.
    const auto replaced = PackInstall::add({archive, pets, {}, true});
    EXPECT_EQ(replaced.status, PackInstall::Result::Status::replaced) << replaced.refusal;
    EXPECT_EQ(PackCheck::check(pets / "pip", {}).info->name, "New Pip");
    // eat is not a required pose, so the file can only come from the new pack.
    EXPECT_EQ(listing(pets).count("pip/eat.png"), 1u);
    // The 1 is the entry for the folder "pip" itself. A backup or staging folder left in Pets
    // would raise the count.
    EXPECT_EQ(listing(pets).size(), 1 + packMembers("pip/").size()); // the old folder is gone
}

// The clash is between folder names: both are "cat", while the pets are called Mochi and Pip.
// Nothing is installed in Pets, so the third value, the built-in folder, is what brings the
// refusal.
TEST(PackInstall, NeverTakesABuiltInPetsPlaceUnasked) {
    TempFolder downloads, home, builtIn;
    writePack(builtIn / "cat", R"({"name": "Mochi"})", allPoses());
    const fs::path archive = downloads / "cat.zip";
    writeArchive(archive, packMembers("cat/"));
    const auto result = PackInstall::add({archive, home / "Pets", builtIn.path()});
    EXPECT_EQ(result.status, PackInstall::Result::Status::taken);
    EXPECT_EQ(result.refusal, "a pet pack named cat would take the place of the built-in one");
    EXPECT_FALSE(fs::exists(home / "Pets" / "cat"));
}

// An entry may hold more than its header says; unpacking counts the bytes as they come.
TEST(PackArchive, HoldsToTheLimitWhileUnpacking) {
    TempFolder downloads, into;
    const fs::path archive = downloads / "pip.zip";
    writeArchive(archive,
                 with(packMembers("pip/"), Member{"pip/big.png", std::string(3 << 20, 'x')}));
    // unpack needs the survey's result, so the survey runs first, under the default limits, which
    // the 3 MB entry passes.
    const auto surveyed = PackArchive::survey(archive, {});
    ASSERT_TRUE(surveyed.survey) << surveyed.refusal;
    // The limit is now 2 << 20, or 2,097,152 bytes, and the big entry alone has 3,145,728. unpack
    // must stop by its own count although the survey let the archive through.
    EXPECT_EQ(PackArchive::unpack(archive, *surveyed.survey, into.path(), {100, 2u << 20}),
              "it unpacks to more than 2 MB");
}

} // namespace
} // namespace mewlark
