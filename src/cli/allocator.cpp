#include "allocator.h"

#include <cstdint>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pindor {

#if defined(__GLIBC__)
namespace {

constexpr std::uintptr_t HugePageSize = 2 * 1024 * 1024;
// More than the tool needs for a large appointment file; pages that are not touched cost nothing.
constexpr std::size_t HeapReserve = 24 * 1024 * 1024;
// Room for the allocator's bookkeeping around a block.
constexpr std::uintptr_t ChunkOverhead = 64;

// Holds the heap below the first huge page boundary for the whole run.
void* heapBelowHugePages = nullptr;

std::uintptr_t hugePageBelow(std::uintptr_t address)
{
    return address & ~(HugePageSize - 1);
}

// Grows the heap by the reserve at once and asks for transparent huge pages on it, so that one
// page fault maps 2 MB instead of 4 KB. A block the allocator has already written to keeps its
// small pages, so the advice is given before anything is stored there: the reserve is taken in
// one allocation, whose only write is its end mark, and given back. The part of it below the
// first huge page boundary is then taken for good, so that what the tool stores from then on
// lies on huge pages. Where the system offers no huge pages, nothing changes.
void reserveHeapOnHugePages()
{
    // Volatile, so that the pair is not optimised away.
    void* volatile reserve = std::malloc(HeapReserve);
    const auto begin = reinterpret_cast<std::uintptr_t>(static_cast<void*>(reserve));
    std::free(reserve);
    if (begin == 0)
        return;
    const std::uintptr_t first = hugePageBelow(begin + HugePageSize - 1);
    const std::uintptr_t last = hugePageBelow(begin + HeapReserve);
    if (first - begin > ChunkOverhead)
        heapBelowHugePages = std::malloc(first - begin - ChunkOverhead);
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace
#endif

void keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // The largest threshold the allocator accepts on 64-bit systems.
    constexpr int LargestMmapThreshold = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargestMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, 2 * LargestMmapThreshold);
    reserveHeapOnHugePages();
#endif
}

}  // namespace pindor
