/*
 * Holds a process-wide list of clearing functions, created on first use so that caches built
 * during static initialisation can enrol in it.
 */
#include "engine/core/ParseCache.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& caches() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void ParseCaches::forgetAll() {
    for (const auto& forget : caches())
        forget();
}

void ParseCaches::enrol(std::function<void()> forget) {
    caches().push_back(std::move(forget));
}

}  // namespace engine
