/*
 * Registers the supply constants and derives the supply panel's figures from them. Base supplies
 * are computed from the stored count and the time passed, advanced supplies from the VIP allowance
 * and the price list, and gold from the level and VIP tables. Nothing here changes the server's
 * record.
 */
#include "app/config/gameConfig/centerCfg.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/levelCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(centerCfg);

namespace {
constexpr long long kLastPricedSupply = 100;
constexpr const char* kAllowance = "dayCenterAddCnt";

// The remainder in 0 .. divisor - 1 whatever the sign of `value`.
long long flooredModulo(long long value, long long divisor) {
    // C++ gives a remainder the sign of the dividend: for -100 and 300 it is -100, which the added
    // divisor turns into 200. The divisor must not be 0.
    return ((value % divisor) + divisor) % divisor;
}
}  // namespace

centerCfg::Supplies centerCfg::baseSupplies(long long sn, long long sdt, long long now) {
    Supplies supplies;
    // Never negative, because std::clamp below needs its upper bound at or above 0.
    supplies.capacity = std::max(0LL, engine::wholeOr(get("recovernum"), 0, "recovernum"));
    const long long interval = engine::wholeOr(get("recovertime"), 0, "recovertime");
    const long long elapsed = std::max(0LL, now - sdt);
    if (interval <= 0) {
        // A table without an interval regenerates nothing; the stored supplies are all there are.
        supplies.available = std::clamp(sn, 0LL, supplies.capacity);
        return supplies;
    }
    // With `sn` 3, capacity 10, interval 300 and 700 seconds passed, two more are stored, giving
    // 5; the wait is (2100 - 700) mod 300 = 200 seconds.
    supplies.available = std::clamp(sn + elapsed / interval, 0LL, supplies.capacity);
    if (!supplies.full())
        supplies.secondsToNext = flooredModulo(interval * (supplies.capacity - sn) - elapsed, interval);
    return supplies;
}

std::optional<long long> centerCfg::advancedSupplyGem(long long vipSn) {
    // The list counts from 1, so no supply taken reads entry 1.
    const long long entry = std::clamp(vipSn + 1, 1LL, kLastPricedSupply);
    return engine::wholeOf(engine::member(listAt(get("needgem"), entry), "gem"), "gem");
}

centerCfg::AdvancedSupplies centerCfg::advancedSupplies(long long vipLevel, long long vipSn) {
    AdvancedSupplies supplies;
    supplies.left = vipCfg::countLeft(kAllowance, vipLevel, vipSn);
    // With nothing taken, what is left is the whole allowance.
    supplies.allowance = vipCfg::countLeft(kAllowance, vipLevel, 0);
    supplies.price = advancedSupplyGem(std::max(0LL, vipSn));
    return supplies;
}

centerCfg::SupplyGold centerCfg::supplyGold(long long level, long long vipLevel) {
    SupplyGold gold;
    gold.base = engine::numberOr(engine::member(levelCfg::row(level), "centerAddGold"), 0);
    const double percent = engine::numberOr(
        engine::member(vipCfg::row(std::clamp(vipLevel, 0LL, vipCfg::highestLevel())), "dayCenterAddPer"), 0);
    // A base of 150 at 15 percent gives 22.5, rounded up to 23.
    gold.vip = std::ceil(gold.base * (percent * 0.01));
    return gold;
}
