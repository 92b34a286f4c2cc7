#pragma once
// The command centre's supplies: at most `recovernum` base supplies stored, one more every `recovertime`
// seconds, and `needgem`, the gem price of the n-th advanced supply of the day.

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class centerCfg : public TableView<centerCfg> {
  public:
    static constexpr const char* tableName = "centerCfg";

    struct Supplies {
        long long available = 0;
        long long capacity = 0;
        // Seconds until one more is stored; 0 once the store is full.
        long long secondsToNext = 0;
        bool full() const { return available >= capacity; }
    };
    // The base supplies at `now`, from the server's record: `sn` stored at `sdt`. A server time before
    // `sdt` counts as no time passed.
    static Supplies baseSupplies(long long sn, long long sdt, long long now);
    // The gem price of the next advanced supply after `vipSn` today; from the 100th on, the 100th's price.
    static std::optional<long long> advancedSupplyGem(long long vipSn);
};
