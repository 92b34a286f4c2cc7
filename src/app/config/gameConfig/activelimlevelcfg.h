#pragma once
// The limited level packs of the activity "limlevel": set 1, `reward`, pack "1", "2", ... {`level` from
// which the pack can be bought, `price` struck through, `discount` the gems paid, `gift`}.

#include <nlohmann/json_fwd.hpp>

#include "app/config/gameConfig/GameConfigStore.h"

class activelimlevelcfg : public TableView<activelimlevelcfg> {
  public:
    static constexpr const char* tableName = "activelimlevelcfg";

    // The packs of set 1, keyed by pack number as text.
    static const nlohmann::json& packs();
    // The number of packs, counted from pack 1 up to the first number without a pack.
    static long long packCount() { return walkedCount(packs()); }
};
