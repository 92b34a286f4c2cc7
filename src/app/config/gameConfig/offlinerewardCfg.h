#pragma once
// The sailing tables: the tasks by quest id (`offlinerewardbasecfg`), the rules of a day in one record
// (`offlinerewardconfigcfg`), player level to task pool (`offlinerewardlvcfg`) and the pools' quest ids
// with their draw weights (`offlinerewardrandomcfg`). The server draws and decides; the sailing screens
// read the tasks and the rules.

#include "app/config/gameConfig/GameConfigStore.h"

class offlinerewardbasecfg : public TableView<offlinerewardbasecfg> {
  public:
    static constexpr const char* tableName = "offlinerewardbasecfg";
};

class offlinerewardconfigcfg : public TableView<offlinerewardconfigcfg> {
  public:
    static constexpr const char* tableName = "offlinerewardconfigcfg";
};

class offlinerewardlvcfg : public TableView<offlinerewardlvcfg> {
  public:
    static constexpr const char* tableName = "offlinerewardlvcfg";
};

class offlinerewardrandomcfg : public TableView<offlinerewardrandomcfg> {
  public:
    static constexpr const char* tableName = "offlinerewardrandomcfg";
};
