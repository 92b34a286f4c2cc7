#pragma once
// The sailing tables: the tasks by quest id (`offlinerewardbasecfg`), the rules of a day in one record
// (`offlinerewardconfigcfg`), player level to task pool (`offlinerewardlvcfg`) and the pools' quest ids
// with their draw weights (`offlinerewardrandomcfg`). The server draws and decides; the sailing screens
// read the tasks and the rules.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"

class offlinerewardbasecfg : public TableView<offlinerewardbasecfg> {
  public:
    static constexpr const char* tableName = "offlinerewardbasecfg";

    // One requirement: a requirement type and the value it asks for.
    using Requirement = std::pair<long long, long long>;
    // The requirement groups of a task record that ask for anything, in group order, each read position
    // by position from its type list and value list (a longer list's extra entries pair with nothing and
    // are left out).
    static std::vector<std::vector<Requirement>> groups(const nlohmann::json& task);
};

class offlinerewardconfigcfg : public TableView<offlinerewardconfigcfg> {
  public:
    static constexpr const char* tableName = "offlinerewardconfigcfg";
};

class offlinerewardlvcfg : public TableView<offlinerewardlvcfg> {
  public:
    static constexpr const char* tableName = "offlinerewardlvcfg";

    // The task pool of player `level`; none for a level without a row (below 55, above 100).
    static std::optional<std::string> poolOf(long long level);
};

class offlinerewardrandomcfg : public TableView<offlinerewardrandomcfg> {
  public:
    static constexpr const char* tableName = "offlinerewardrandomcfg";

    // The chance of an entry of a pool being drawn: its weight over the pool's total; none for an entry
    // or pool the table lacks, or a pool without weight.
    static std::optional<double> chance(const std::string& pool, const std::string& entry);
};
