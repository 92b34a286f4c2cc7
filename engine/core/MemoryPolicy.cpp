#include "engine/core/MemoryPolicy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepFreedMemory() {
#if defined(__GLIBC__)
    // Freed memory up to this much stays in the heap; blocks below the second size come from the heap
    // rather than from a mapping of their own that each free unmaps (a decoded full-screen picture is 2.4
    // MB).
    constexpr int kKeptFree = 64 << 20;
    constexpr int kOwnMappingFrom = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptFree);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

}  // namespace engine
