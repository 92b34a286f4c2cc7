#include "app/config/gameConfig/centerCfg.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace {
constexpr long long kLastPricedSupply = 100;
}  // namespace

centerCfg::Supplies centerCfg::baseSupplies(long long sn, long long sdt, long long now) {
    Supplies supplies;
    supplies.capacity = std::max(0LL, engine::wholeOr(get("recovernum"), 0, "recovernum"));
    const long long interval = engine::wholeOr(get("recovertime"), 0, "recovertime");
    const long long elapsed = std::max(0LL, now - sdt);
    if (interval <= 0) {
        // A table without an interval regenerates nothing; the stored supplies are all there are.
        supplies.available = std::clamp(sn, 0LL, supplies.capacity);
        return supplies;
    }
    supplies.available = std::clamp(sn + elapsed / interval, 0LL, supplies.capacity);
    if (!supplies.full()) supplies.secondsToNext = (interval * (supplies.capacity - sn) - elapsed) % interval;
    return supplies;
}

std::optional<long long> centerCfg::advancedSupplyGem(long long vipSn) {
    const long long entry = std::clamp(vipSn + 1, 1LL, kLastPricedSupply);
    return engine::wholeOf(engine::member(listAt(get("needgem"), entry), "gem"), "gem");
}
