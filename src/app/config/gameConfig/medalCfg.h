#pragma once
// The medal types by five-digit id: quality, family, level and remould bonuses, the experience line,
// remould costs, break-up honour and icon. Experience medals have `upgradeType` 100.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class medalCfg : public TableView<medalCfg> {
  public:
    static constexpr const char* tableName = "medalCfg";

    // The icon of a medal type given as a text or a number: "ccs/UiImages/icon/" and its row's `icon`.
    // The tw edition shows types 50801 and 50803 by rows 1 and 2 where its table has them.
    static std::string iconOf(const nlohmann::json& typeId);
};
