#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The core's own file access: capped whole-file reads and crash-safe writes, never throwing.
namespace mewlark::Files {

// Why a read gave nothing, in words for whoever placed the file there ("" when it is missing).
struct ReadProblem {
    bool missing = false;
    std::string reason;
};

// The size of a regular file of at most `maxBytes`; nothing, with the reason, otherwise. For
// files that another library reads, checked with the same words as the reads below.
std::optional<std::uintmax_t> readableSize(const std::filesystem::path& file,
                                           std::uintmax_t maxBytes, ReadProblem* problem = nullptr);

std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& file,
                                                   std::uintmax_t maxBytes,
                                                   ReadProblem* problem = nullptr);

// Memory for files read whole, starting on a cache line: the kernel took four times as long to
// read a file into memory 16 bytes past one (AMD EPYC), where the C library's large blocks start.
template <typename T> struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t alignment{64};
    CacheLineAllocator() = default;
    template <typename U> CacheLineAllocator(const CacheLineAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), alignment)); }
    // Unsized: clang before 19 knows the sized form only with -fsized-deallocation.
    void deallocate(T* p, std::size_t) { ::operator delete(p, alignment); }
    friend bool operator==(const CacheLineAllocator&, const CacheLineAllocator&) = default;
};
using FileBytes = std::vector<std::uint8_t, CacheLineAllocator<std::uint8_t>>;

// The same into `bytes`, which keeps its memory from one file to the next: a run of large files
// then costs one allocation, where fresh memory would be paged in anew for each. False when
// `readBytes` above gives nothing, and what `bytes` holds then is of no use.
bool readBytes(const std::filesystem::path& file, std::uintmax_t maxBytes, FileBytes& bytes,
               ReadProblem* problem = nullptr);

std::optional<std::string> readText(const std::filesystem::path& file, std::uintmax_t maxBytes,
                                    ReadProblem* problem = nullptr);

// Writes a temporary file beside the target, flushes it to disk, renames it over the target and
// flushes the folder, so a crash or a power cut at any moment leaves either the old or the new
// complete file under the target's name. A failure leaves no temporary file and says why in
// `reason` ("No space left on device").
bool writeAtomically(const std::filesystem::path& file, std::string_view contents,
                     std::string* reason = nullptr);

// Creates the file, which must not exist yet (a link in its place counts), writes it and flushes
// it to disk. On failure nothing is left under the name.
bool writeNew(const std::filesystem::path& file, std::string_view contents);

// Flushes a folder's list of entries to disk: a rename or a new file in it is durable only then.
bool syncFolder(const std::filesystem::path& folder);

// Removes the temporary files that writes killed midway left in a folder: only names made by
// writeAtomically for a target that `isOwnTarget` accepts. Returns how many went.
int removeLeftoverTemporaries(const std::filesystem::path& folder,
                              const std::function<bool(std::string_view)>& isOwnTarget);

} // namespace mewlark::Files
