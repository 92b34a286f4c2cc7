#pragma once
// The growth plan, one record: `need` {`vip` level to buy the plan, `gem` its price, `gemtotal` the gems it
// pays out in all} and `rewards`, steps "g1" to "g8" {`r` a gems reward, `level` the player level from
// which the step can be claimed}.

#include "app/config/gameConfig/GameConfigStore.h"

class eventGrowCfg : public TableView<eventGrowCfg> {
  public:
    static constexpr const char* tableName = "eventGrowCfg";
};
