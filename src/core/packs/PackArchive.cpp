/*
 * Takes in a pet pack from a zip, a tar or a plain folder in two passes over the same source.
 * Surveying writes nothing: it checks each entry's path, type and count and settles the pack's
 * name. Unpacking then walks the source again, applies the same placement rules, holds the entries
 * against the survey and writes the files flat into one folder. Both passes share one walker that
 * hides the kind of source behind a visitor. Refusals travel as text, and an empty text means
 * success.
 */
#include "packs/PackArchive.h"

#include "platform/DebugLog.h"
#include "platform/Files.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <set>

namespace mewlark::PackArchive {

namespace fs = std::filesystem;

namespace {

// One entry as a source lists it.
struct Entry {
    std::string path;
    enum class Type { file, folder, link, device, other } type = Type::other;
    // Not set when the source states no size. The survey then counts zero, and the limit is met
    // only when unpacking counts the real bytes.
    std::optional<std::uintmax_t> size;
};

// Reads the data of the entry just listed; nothing when it holds more than `cap` bytes or
// cannot be read, with `problem` saying which.
using ReadData = std::function<std::optional<std::string>(std::uintmax_t cap, bool* tooLarge)>;
// Called per entry; returning false stops the walk.
using Visit = std::function<bool(const Entry&, const ReadData&)>;

std::string inQuotes(const std::string& path) {
    return "\"" + escapedForLog(path) + "\"";
}

// Shifting by 20 bits divides by 1,048,576 and rounds down, so 1,500,000 bytes read as 1 MB.
std::string megabytes(std::uintmax_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

// Owns one libarchive handle and goes through it once, front to back. A second pass needs a new
// reader, which is why surveying and unpacking each open the source anew.
class ArchiveReader {
  public:
    explicit ArchiveReader(const fs::path& file) : archive_(archive_read_new()) {
        // Compression and container are recognised separately, so a tar.gz is first decompressed
        // by a filter and then read as a tar.
        archive_read_support_filter_all(archive_);
        archive_read_support_format_zip(archive_);
        archive_read_support_format_tar(archive_);
        // A failed opening is kept in error_ and reported by walk(), as a constructor has no
        // result to return.
        if (archive_read_open_filename(archive_, file.c_str(), 1 << 16) != ARCHIVE_OK)
            error_ = "not a zip or tar archive: " + lastError();
    }
    ~ArchiveReader() { archive_read_free(archive_); }
    // Two copies would free the same handle twice.
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    // The refusal, or empty once every entry was visited (or the visitor stopped).
    std::string walk(const Visit& visit) {
        if (!error_.empty())
            return error_;
        archive_entry* header = nullptr;
        for (;;) {
            const int status = archive_read_next_header(archive_, &header);
            if (status == ARCHIVE_EOF)
                return {};
            // Libarchive's status codes fall as the trouble grows. A mere warning still gives a
            // usable header and is let through; anything below it ends the walk.
            if (status < ARCHIVE_WARN)
                return "damaged archive: " + lastError();
            // The data function reads whichever entry the handle stands at, so it may be called
            // only during this visit. Data left unread is skipped when the next header is fetched.
            if (!visit(entry(header),
                       [this](std::uintmax_t cap, bool* tooLarge) { return data(cap, tooLarge); }))
                return {};
        }
    }

  private:
    static Entry entry(archive_entry* header) {
        Entry entry;
        const char* path = archive_entry_pathname(header);
        // The plain name can be null when it does not convert to the current locale. If the UTF-8
        // form is missing too, the path becomes empty, which pathParts refuses.
        if (!path)
            path = archive_entry_pathname_utf8(header);
        entry.path = path ? path : "";
        if (archive_entry_size_is_set(header) && archive_entry_size(header) >= 0)
            entry.size = std::uintmax_t(archive_entry_size(header));
        // A hard link can carry the file type of a plain file, so link targets are looked at
        // before the type.
        if (archive_entry_hardlink(header) || archive_entry_symlink(header))
            entry.type = Entry::Type::link;
        else
            switch (archive_entry_filetype(header)) {
            case AE_IFREG:
                entry.type = Entry::Type::file;
                break;
            case AE_IFDIR:
                entry.type = Entry::Type::folder;
                break;
            case AE_IFLNK:
                entry.type = Entry::Type::link;
                break;
            case AE_IFCHR:
            case AE_IFBLK:
                entry.type = Entry::Type::device;
                break;
            default:
                entry.type = Entry::Type::other;
            }
        return entry;
    }

    std::optional<std::string> data(std::uintmax_t cap, bool* tooLarge) {
        std::string bytes;
        char buffer[1 << 16];
        for (;;) {
            const la_ssize_t got = archive_read_data(archive_, buffer, sizeof buffer);
            if (got < 0)
                return std::nullopt;
            if (got == 0)
                return bytes;
            // Tested before appending, so the string never grows past the cap: with a cap of 10
            // and 8 bytes held, a block of 4 is turned down. A read error returns nothing as well
            // but leaves the flag alone, so the caller must start it at false.
            if (bytes.size() + std::uintmax_t(got) > cap) {
                *tooLarge = true;
                return std::nullopt;
            }
            bytes.append(buffer, std::size_t(got));
        }
    }

    std::string lastError() const {
        const char* text = archive_error_string(archive_);
        return text ? text : "unknown error";
    }

    archive* archive_;
    std::string error_;
};

// A folder given instead of an archive lists as if it were zipped: "name/file".
std::string walkFolder(const fs::path& folder, const Visit& visit) {
    std::error_code error;
    // "." and "pip/" are named by the folder they stand for.
    fs::path named = fs::absolute(folder, error).lexically_normal();
    if (!named.has_filename())
        named = named.parent_path();
    const std::string top = named.filename().string();
    fs::recursive_directory_iterator it(folder, error), end;
    if (error)
        return "cannot read the folder: " + error.message();
    for (; it != end; it.increment(error)) {
        if (error)
            return "cannot read the folder: " + error.message();
        Entry entry;
        entry.path = top + "/" + it->path().lexically_relative(folder).string();
        // Looks at the entry itself without following it, so a link is listed as a link and not as
        // the file it points to.
        const auto status = it->symlink_status(error);
        entry.type = fs::is_symlink(status)        ? Entry::Type::link
                     : fs::is_regular_file(status) ? Entry::Type::file
                     : fs::is_directory(status)    ? Entry::Type::folder
                     : fs::is_character_file(status) || fs::is_block_file(status)
                         ? Entry::Type::device
                         : Entry::Type::other;
        if (entry.type == Entry::Type::file)
            entry.size = it->file_size(error);
        const fs::path file = it->path();
        if (!visit(entry, [&file](std::uintmax_t cap, bool* tooLarge) {
                Files::ReadProblem problem;
                auto bytes = Files::readText(file, cap, &problem);
                *tooLarge = !bytes && !problem.missing && problem.reason.starts_with("too large");
                return bytes;
            }))
            return {};
    }
    return {};
}

// These checks follow links, so the source itself may be a link to a folder or an archive,
// although links inside it are refused.
std::string walk(const fs::path& source, const Visit& visit) {
    std::error_code error;
    if (fs::is_directory(source, error))
        return walkFolder(source, visit);
    if (!fs::is_regular_file(source, error))
        return "no such file";
    return ArchiveReader(source).walk(visit);
}

// Where an entry goes in the pack.
struct Place {
    enum class Kind { ignore, packFolder, file, refuse } kind = Kind::ignore;
    std::string top;  // the pack folder it lies in; empty at the top
    std::string name; // a file's name in the pack
    std::string refusal;
};

// Both passes judge entries here, so they agree on what belongs to the pack. "pip/a.png" gives the
// top "pip" and the name "a.png", "a.png" gives an empty top, and "pip/x/a.png" is refused.
Place place(const Entry& entry) {
    Place result;
    auto refuse = [&](std::string reason) {
        result.kind = Place::Kind::refuse;
        result.refusal = inQuotes(entry.path) + " " + std::move(reason);
        return result;
    };
    std::string problem;
    const auto parts = pathParts(entry.path, &problem);
    if (!parts)
        return refuse(problem);
    // Comes before the type check, so system metadata is passed over whatever its type. A path
    // such as "./" has no parts left and is ignored too.
    if (parts->empty() || parts->front() == "__MACOSX" || parts->back() == ".DS_Store")
        return result;
    switch (entry.type) {
    case Entry::Type::link:
        return refuse("is a link");
    case Entry::Type::device:
        return refuse("is a device file");
    case Entry::Type::other:
        return refuse("is not a plain file or folder");
    case Entry::Type::folder:
        if (parts->size() > 1)
            return refuse("is a folder inside the pack: a pack is one flat folder");
        result.kind = Place::Kind::packFolder;
        result.top = parts->front();
        return result;
    case Entry::Type::file:
        if (parts->size() > 2)
            return refuse("lies in a folder inside the pack: a pack is one flat folder");
        result.kind = Place::Kind::file;
        result.top = parts->size() == 2 ? parts->front() : "";
        result.name = parts->back();
        return result;
    }
    return result;
}

// The name a pack of loose files takes from its archive: pip.zip, pip.tar.gz and pip.tgz give pip.
std::string archiveStem(const fs::path& source) {
    fs::path name = source.filename();
    // Two rounds, since pip.tar.gz loses .gz first and .tar second. Other endings stay: pip.v2.zip
    // becomes pip.v2.
    for (int i = 0; i < 2; ++i) {
        const std::string suffix = name.extension().string();
        if (suffix == ".zip" || suffix == ".tar" || suffix == ".gz" || suffix == ".tgz" ||
            suffix == ".xz" || suffix == ".bz2" || suffix == ".zst")
            name = name.stem();
    }
    return name.string();
}

std::string nameProblem(const std::string& name) {
    // Emptiness is tested first because front() needs at least one character. The leading dot
    // rules out ".", ".." and hidden folders.
    if (name.empty() || name.front() == '.')
        return "the pack's name " + inQuotes(name) + " cannot be a pet's folder name";
    if (name.size() > 100)
        return "the pack's name is longer than 100 characters";
    if (!isPlainText(name))
        return "the pack's name " + inQuotes(name) +
               " holds control characters or bytes that are not UTF-8";
    return {};
}

} // namespace

// Splits at slashes and drops empty and "." parts, so "./pip//a.png" and "pip/a.png" both give
// "pip" and "a.png", and "pip/" gives just "pip". A single bad part refuses the whole path. The
// refusal pointer may be null when the reason is not wanted.
std::optional<std::vector<std::string>> pathParts(const std::string& path, std::string* refusal) {
    auto refuse = [&](const char* reason) {
        if (refusal)
            *refusal = reason;
        return std::nullopt;
    };
    if (path.empty())
        return refuse("has no name");
    if (path.front() == '/')
        return refuse("is an absolute path");
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The end of the path closes the last part, after which start lies one past the size and the
    // loop stops: for "a/b" it goes 0, 2, 4.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        // A backslash is a folder separator to the Windows tools that make many zips.
        if (part == ".." || part.starts_with("..\\") || part.ends_with("\\..") ||
            part.find("\\..\\") != std::string::npos)
            return refuse("climbs out of its folder with \"..\"");
        // Any remaining backslash is refused too. The climbing check above goes first so that such
        // a path gets the more exact reason.
        if (part.find('\\') != std::string::npos)
            return refuse("has a backslash in its name");
        if (!isPlainText(part))
            return refuse("has control characters or bytes that are not UTF-8 in its name");
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// Collects everything in one walk and decides about the pack as a whole afterwards, since a second
// pack folder or a loose file may turn up as late as the last entry.
Surveyed survey(const fs::path& source, const Limits& limits) {
    Survey found;
    std::string refusal;
    std::size_t entries = 0;
    std::set<std::string> tops, names;
    std::vector<std::string> loose;
    const std::string walkError = walk(source, [&](const Entry& entry, const ReadData&) {
        // Ignored entries count as well. With a limit of 3, the fourth entry ends the walk.
        if (++entries > limits.maxEntries) {
            refusal = "more than " + std::to_string(limits.maxEntries) + " entries";
            return false;
        }
        const Place where = place(entry);
        if (where.kind == Place::Kind::refuse)
            refusal = where.refusal;
        // An ignored entry lets the walk go on; a refused one has just set the refusal and stops
        // it.
        if (where.kind == Place::Kind::ignore || where.kind == Place::Kind::refuse)
            return refusal.empty();
        if (!where.top.empty())
            tops.insert(where.top);
        if (where.kind != Place::Kind::file)
            return true;
        if (where.top.empty())
            loose.push_back(where.name);
        // The key includes the top folder, so only a true repeat is caught here. The same name
        // loose and in a folder passes, and the mixture is refused after the walk.
        if (!names.insert(where.top + "/" + where.name).second) {
            refusal = inQuotes(entry.path) + " is there twice";
            return false;
        }
        found.files.push_back(where.name);
        // Adds up the sizes the source declares, which allows an early refusal. What is really
        // read is counted in unpack.
        found.bytes += entry.size.value_or(0);
        if (found.bytes > limits.maxBytes) {
            refusal = "it unpacks to more than " + megabytes(limits.maxBytes);
            return false;
        }
        return true;
    });
    if (!walkError.empty())
        return {std::nullopt, walkError};
    // A walk that the visitor stopped reports no error of its own, so the visitor's refusal has to
    // be checked separately.
    if (!refusal.empty())
        return {std::nullopt, refusal};
    if (tops.size() > 1) {
        std::string list;
        for (const auto& top : tops)
            list += (list.empty() ? "" : ", ") + inQuotes(top);
        return {std::nullopt, "it holds more than one pack (" + list + "): add them one at a time"};
    }
    if (tops.size() == 1 && !loose.empty())
        return {std::nullopt, inQuotes(loose.front()) + " lies beside the pack folder " +
                                  inQuotes(*tops.begin()) +
                                  ": an archive holds one pack folder, or one pack's files"};
    if (found.files.empty())
        return {std::nullopt, entries == 0 ? "the archive is empty" : "it holds no files"};
    // Loose files bring no folder name, so the pack is named after the archive.
    found.packName = tops.empty() ? archiveStem(source) : *tops.begin();
    if (auto problem = nameProblem(found.packName); !problem.empty())
        return {std::nullopt, problem};
    return {found, {}};
}

// Expects the survey of this same source. Files written before a refusal stay in the folder, as
// nothing here removes them.
std::string unpack(const fs::path& source, const Survey& survey, const fs::path& folder,
                   const Limits& limits) {
    std::string refusal;
    std::uintmax_t written = 0;
    // Each name is crossed off when its file comes by. A file that is new since the survey, or
    // comes a second time, finds nothing to cross off and is refused.
    std::set<std::string> expected(survey.files.begin(), survey.files.end());
    const std::string walkError = walk(source, [&](const Entry& entry, const ReadData& read) {
        const Place where = place(entry);
        if (where.kind == Place::Kind::refuse)
            refusal = where.refusal;
        else if (where.kind == Place::Kind::file && expected.erase(where.name) == 0)
            refusal = inQuotes(entry.path) + " was not there when the archive was looked at";
        if (!refusal.empty() || where.kind != Place::Kind::file)
            return refusal.empty();
        bool tooLarge = false;
        // Each file may use only what the earlier ones left: with a limit of 100 and 60 written,
        // the cap is 40. As no read returns more than its cap, the subtraction cannot wrap below
        // zero.
        auto bytes = read(limits.maxBytes - written, &tooLarge);
        if (!bytes) {
            refusal = tooLarge ? "it unpacks to more than " + megabytes(limits.maxBytes)
                               : inQuotes(entry.path) + " cannot be read";
            return false;
        }
        written += bytes->size();
        // Only the bare name is joined to the folder, without the pack's top folder. It is a
        // single path part, so it holds no separator.
        if (!Files::writeNew(folder / where.name, *bytes)) {
            refusal = "cannot write " + (folder / where.name).string();
            return false;
        }
        return true;
    });
    if (!walkError.empty())
        return walkError;
    // Names still left were surveyed but did not come by. This counts only after a full walk,
    // since one that stopped early leaves names over anyway.
    if (refusal.empty() && !expected.empty())
        refusal = inQuotes(*expected.begin()) + " went missing while it was being unpacked";
    return refusal;
}

} // namespace mewlark::PackArchive
