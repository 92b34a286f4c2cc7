#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
std::shared_ptr<Random>& installed() {
    static std::shared_ptr<Random> random = std::make_shared<Random>();
    return random;
}
}  // namespace

double Random::between(double low, double high) {
    double lo = std::ceil(std::min(low, high));
    double hi = std::floor(std::max(low, high));
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) return low;
    std::uniform_int_distribution<long long> pick(static_cast<long long>(lo), static_cast<long long>(hi));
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
