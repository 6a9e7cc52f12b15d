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

// Grows the heap by the reserve at once and asks for transparent huge pages on it, so that one
// page fault maps 2 MB instead of 4 KB. A block the allocator has already written to keeps its
// small pages, so the advice is given before anything is stored there: the reserve is taken in
// one allocation, whose only write is its end mark, and given back. Where the system offers no
// huge pages, nothing changes.
void reserveHeapOnHugePages()
{
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Volatile, so that the pair is not optimised away.
    void* volatile reserve = std::malloc(HeapReserve);
    std::free(reserve);
    const std::uintptr_t first = (start + HugePageSize - 1) & ~(HugePageSize - 1);
    const std::uintptr_t last = (start + HeapReserve) & ~(HugePageSize - 1);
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
