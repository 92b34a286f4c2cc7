/*
 * Draws numbers from a seedable engine and holds the source shared by the process, created on
 * first use; installing null puts a freshly made one in its place.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/JsonRead.h"

namespace engine {
namespace {
std::shared_ptr<Random>& installed() {
    static std::shared_ptr<Random> random = std::make_shared<Random>();
    return random;
}
}  // namespace

double Random::between(double low, double high) {
    // Rounding inwards keeps the draw within fractional bounds: 1.2 and 3.8 draw from 2 to 3,
    // while 1.2 and 1.8 give 2 to 1, an empty range.
    const double lo = std::ceil(std::min(low, high));
    const double hi = std::floor(std::max(low, high));
    if (lo > hi) return low;
    auto first = wholeNumber(lo, "lower bound of a draw");
    auto last = wholeNumber(hi, "upper bound of a draw");
    if (!first || !last) return low;
    std::uniform_int_distribution<long long> pick(*first, *last);
    return static_cast<double>(pick(engine_));
}

double Random::unit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

Random& Random::current() {
    return *installed();
}

void Random::install(std::shared_ptr<Random> random) {
    installed() = random ? std::move(random) : std::make_shared<Random>();
}

}  // namespace engine
