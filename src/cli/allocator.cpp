#include "allocator.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pindor {

void keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // The largest threshold the allocator accepts on 64-bit systems.
    constexpr int LargestMmapThreshold = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargestMmapThreshold);
#endif
}

}  // namespace pindor
