#pragma once
// The command centre's supplies: at most `recovernum` base supplies stored, one more every `recovertime`
// seconds, and `needgem`, the gem price of the n-th advanced supply of the day. The rules here derive what
// the supply panel shows from the server's record; the server performs every supply.

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class centerCfg : public TableView<centerCfg> {
  public:
    static constexpr const char* tableName = "centerCfg";

    struct Supplies {
        long long available = 0;
        long long capacity = 0;
        // Seconds until one more is stored, counted to the next whole interval after `sdt`; 0 once full.
        long long secondsToNext = 0;
        bool full() const { return available >= capacity; }
    };
    struct AdvancedSupplies {
        long long left = 0;
        long long allowance = 0;
        std::optional<long long> price;
    };
    // The gold of one supply of either kind: the level's base gold, the VIP bonus on it and the military
    // bonus, which the caller works out from the base gold.
    struct SupplyGold {
        double base = 0;
        double vip = 0;
        double military = 0;
        double total() const { return base + vip + military; }
    };

    // The base supplies at `now`, from the server's record: `sn` stored at `sdt`. A server time before
    // `sdt` counts as no time passed.
    static Supplies baseSupplies(long long sn, long long sdt, long long now);
    // The gem price of the next advanced supply after `vipSn` today; from the 100th on, the 100th's price.
    static std::optional<long long> advancedSupplyGem(long long vipSn);
    // The advanced supplies left today at VIP `vipLevel` after `vipSn` taken (never below 0), the day's
    // allowance and the next one's price.
    static AdvancedSupplies advancedSupplies(long long vipLevel, long long vipSn);
    // The base gold of player `level` and the VIP bonus of `vipLevel` on it (rounded up); `military` is
    // left for the caller.
    static SupplyGold supplyGold(long long level, long long vipLevel);
};
