/*
 * Creates a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace mewlark::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mewlark-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, which is why the pattern is a modifiable string.
    path_ = ::mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    std::error_code error;
    // A test may have taken permissions off the folder; without the owner's, its entries could not
    // be listed or removed. The error code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

std::filesystem::path TempFolder::write(const std::string& relative,
                                        const std::string& contents) const {
    auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

} // namespace mewlark::test
