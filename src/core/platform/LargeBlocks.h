#pragma once

namespace mewlark::LargeBlocks {

// Has every block of memory from 128 KiB up mapped on its own, so that the system has it back
// the moment it is freed. glibc would otherwise raise that bound to the largest block freed so
// far, up to 32 MB: once a large pack's files of several megabytes had been read and freed, its
// poses and their files came out of per-thread heaps that keep what is freed, and a pack of ten
// 2048 x 2048 poses with files as large as their pixels kept 160 MB more than its pixels.
void giveBackWhenFreed();

} // namespace mewlark::LargeBlocks
