#include "platform/Files.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace mewlark::Files {

namespace {

template <typename Container>
std::optional<Container> readInto(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    auto size = std::filesystem::file_size(file, error);
    if (error || size > maxBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    Container data(size, 0);
    in.read(reinterpret_cast<char*>(data.data()), std::streamsize(size));
    if (std::size_t(in.gcount()) != size)
        return std::nullopt;
    return data;
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0)
            return false;
        contents.remove_prefix(std::size_t(written));
    }
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& file,
                                                   std::uintmax_t maxBytes) {
    return readInto<std::vector<std::uint8_t>>(file, maxBytes);
}

std::optional<std::string> readText(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    return readInto<std::string>(file, maxBytes);
}

bool writeAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::string temp = file.string() + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = std::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

} // namespace mewlark::Files
