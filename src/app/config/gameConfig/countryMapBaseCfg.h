#pragma once
// The war maps of the two country wars, one record each with the same keys: the timers (`walktime`,
// `relifetime`, `waittime`, `npcwalktime`, `npcmoveplay`, `playermoveplay`, in seconds), the capitals
// `base` ("1" to "3", capital c belonging to camp c), the spy item `spyitem`, the NPC routes and the nodes
// `map` (node id -> {`coordinate` {x, y}, `landtype` 1-4, `res`, `maxmem`, `country` on capitals}).
// `countryMapBaseCfg` is the camp battle's, `globalCountryMapBaseCfg` the peak war's.

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"

class countryMapBaseCfg : public TableView<countryMapBaseCfg> {
  public:
    static constexpr const char* tableName = "countryMapBaseCfg";
};

class globalCountryMapBaseCfg : public TableView<globalCountryMapBaseCfg> {
  public:
    static constexpr const char* tableName = "globalCountryMapBaseCfg";
};

// Whether `node` is one of the three capitals that `base` of the map table lists (compared as text).
bool isCapitalNode(const GameTable& mapBase, std::string_view node);
// A whole-second timer of the map table, or `fallback` when the table lacks it.
double mapTimer(const GameTable& mapBase, std::string_view key, double fallback);
