/*
 * Finds the pet packs in the built-in folder and the user's Pets folder and puts them in the order
 * of the pet list. scan gathers candidate folders from both places, loads each through PetPack,
 * drops unusable ones and repeated ids, and sorts the rest by name. The comparison decodes names
 * to wide characters, lowers their case and leaves the order to the locale's collation.
 */
#include "packs/PetLibrary.h"

#include "platform/StagingFolder.h"

#include <algorithm>
#include <set>

namespace mewlark::PetLibrary {

namespace fs = std::filesystem;

namespace {

void appendCandidates(const fs::path& place, std::vector<fs::path>& candidates) {
    if (place.empty())
        return;
    // The error_code overloads keep a missing or unreadable folder from throwing; it merely adds
    // no candidates.
    std::error_code error;
    fs::directory_iterator it(place, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // A pack being added is not one yet.
        if (it->is_directory(typeError) && !typeError &&
            !StagingFolder::isStagingName(it->path().filename().string()))
            candidates.push_back(it->path());
    }
}

// UTF-8 to code points; a byte that is not UTF-8 stands for itself.
std::wstring codePoints(const std::string& text) {
    std::wstring result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xc0 && lead < 0xe0 ? 2
                                   : lead >= 0xe0 && lead < 0xf0 ? 3
                                   : lead >= 0xf0 && lead < 0xf8 ? 4
                                                                 : 0;
        // Checked before the loop below reads ahead, so a sequence cut off by the end of the text
        // is malformed instead of read past.
        bool wellFormed = length > 0 && i + length <= text.size();
        // The mask keeps the payload bits of the lead byte. For C3 A9 the length is 2, the mask
        // 0x1f, and the point (3 << 6) | 0x29 = 0xE9.
        wchar_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xc0) == 0x80;
            point = wchar_t((point << 6) | (next & 0x3f));
        }
        result += wellFormed ? point : wchar_t(lead);
        // After a malformed sequence only the lead is consumed, so the bytes behind it get their
        // own chance to start a character.
        i += wellFormed ? length : 1;
    }
    return result;
}

std::wstring folded(const std::string& name, const std::locale& locale) {
    std::wstring wide = codePoints(name);
    std::use_facet<std::ctype<wchar_t>>(locale).tolower(wide.data(), wide.data() + wide.size());
    return wide;
}

const std::locale& userLocale() {
    // Looked up once, on first use; a later change to the environment has no effect.
    static const std::locale locale = [] {
        try {
            return std::locale("");
        } catch (const std::runtime_error&) {
            return std::locale::classic(); // a LANG naming a locale that is not installed
        }
    }();
    return locale;
}

} // namespace

fs::path userPetsFolder(const fs::path& userFolder) {
    return userFolder / "Pets";
}

bool namesAscending(const std::string& a, const std::string& b, const std::locale& locale) {
    // Both sides are folded alike, so "Milo" and "milo" compare as equal and neither is ascending,
    // as a sort's strict ordering demands.
    const std::wstring x = folded(a, locale), y = folded(b, locale);
    return std::use_facet<std::collate<wchar_t>>(locale).compare(x.data(), x.data() + x.size(),
                                                                 y.data(), y.data() + y.size()) < 0;
}

bool namesAscending(const std::string& a, const std::string& b) {
    return namesAscending(a, b, userLocale());
}

Found scan(const fs::path& builtInPets, const fs::path& userFolder, const SystemLog& log) {
    std::error_code error;
    // A failure is not reported: the folder then simply yields no candidates below.
    fs::create_directories(userPetsFolder(userFolder), error);

    std::vector<fs::path> candidates;
    appendCandidates(builtInPets, candidates);
    appendCandidates(userPetsFolder(userFolder), candidates);

    Found found;
    std::set<std::string> seen;
    // Walked backwards because the user's folders were appended last: they are met first and claim
    // their id before a built-in pack can. An id is claimed only after a successful load, so a
    // broken user pack does not hide the built-in one it would replace.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        auto pack = PetPack::load(*it, log);
        if (!pack)
            ++found.unusable;
        else if (seen.insert(pack->id).second)
            found.packs.push_back(std::move(pack));
    }
    // Stable, so packs whose names compare equal keep the user's before the built-in ones.
    std::stable_sort(found.packs.begin(), found.packs.end(),
                     [](const PetPackRef& a, const PetPackRef& b) {
                         return namesAscending(a->name(), b->name());
                     });
    return found;
}

std::vector<PetPackRef> load(const fs::path& builtInPets, const fs::path& userFolder,
                             const SystemLog& log) {
    return scan(builtInPets, userFolder, log).packs;
}

} // namespace mewlark::PetLibrary
