#pragma once
// The officer catalogue: each kind's bonus attribute type and value, its catalogue position `sortId` and
// whether it is listed only once pieces of it are held or it is collected (`isActive` 1).

#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"

class officerBookCfg : public TableView<officerBookCfg> {
  public:
    static constexpr const char* tableName = "officerBookCfg";

    // Every officer id of the catalogue by ascending `sortId`; ids with equal positions by id.
    static std::vector<std::string> idsInOrder();
};
