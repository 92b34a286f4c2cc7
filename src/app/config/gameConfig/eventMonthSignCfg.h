#pragma once
// The month sign-in: month "1" to "12" -> its days in order, each {`r` the reward, `vip` the VIP level
// from which the day can be claimed a second time, 0 for none}.

#include <nlohmann/json_fwd.hpp>

#include "app/config/gameConfig/GameConfigStore.h"

class eventMonthSignCfg : public TableView<eventMonthSignCfg> {
  public:
    static constexpr const char* tableName = "eventMonthSignCfg";

    // Day `day` (from 1) of month `month`, or null when the table lacks it.
    static const nlohmann::json& day(long long month, long long day) { return listAt(row(month), day); }
};
