#include "packs/PetLibrary.h"

#include <algorithm>
#include <set>

namespace mewlark::PetLibrary {

namespace fs = std::filesystem;

namespace {

void appendCandidates(const fs::path& place, std::vector<fs::path>& candidates) {
    if (place.empty())
        return;
    std::error_code error;
    fs::directory_iterator it(place, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_directory(typeError) && !typeError)
            candidates.push_back(it->path());
    }
}

unsigned char folded(char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 128 ? static_cast<unsigned char>(std::tolower(u)) : u;
}

} // namespace

fs::path userPetsFolder(const fs::path& userFolder) {
    return userFolder / "Pets";
}

bool namesAscending(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return folded(x) < folded(y); });
}

std::vector<PetPackRef> load(const fs::path& builtInPets, const fs::path& userFolder,
                             const SystemLog& log) {
    std::error_code error;
    fs::create_directories(userPetsFolder(userFolder), error);

    std::vector<fs::path> candidates;
    appendCandidates(builtInPets, candidates);
    appendCandidates(userPetsFolder(userFolder), candidates);

    std::vector<PetPackRef> packs;
    std::set<std::string> seen;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        auto pack = PetPack::load(*it, log);
        if (pack && seen.insert(pack->id).second)
            packs.push_back(std::move(pack));
    }
    std::stable_sort(packs.begin(), packs.end(), [](const PetPackRef& a, const PetPackRef& b) {
        return namesAscending(a->name(), b->name());
    });
    return packs;
}

} // namespace mewlark::PetLibrary
