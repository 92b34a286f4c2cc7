#pragma once
// The officer recruitment modes 1 to 7: the recruit token each spends (`itemId`), the free draws and their
// cool-down, and the officers a draw brings (`totleCount`, 1 or 10).

#include <optional>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class officerSpyCfg : public TableView<officerSpyCfg> {
  public:
    static constexpr const char* tableName = "officerSpyCfg";

    // The recruit token item of `mode`; nothing for a mode the table lacks.
    static std::optional<std::string> itemId(long long mode);
};
