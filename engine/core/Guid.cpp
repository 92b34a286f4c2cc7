#include "engine/core/Guid.h"

#include <cstdio>
#include <random>

namespace engine {

std::string makeGuid() {
    // Identifiers must differ between devices, so they come from the system's entropy, never from the
    // seedable game random source.
    static std::mt19937_64 source{std::random_device{}()};
    unsigned long long a = source(), b = source();
    a = (a & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    b = (b & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08llx-%04llx-%04llx-%04llx-%012llx", a >> 32, (a >> 16) & 0xFFFF,
                  a & 0xFFFF, b >> 48, b & 0xFFFFFFFFFFFFULL);
    return buf;
}

}  // namespace engine
