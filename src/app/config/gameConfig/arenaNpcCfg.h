#pragma once
// The arena's computer rivals, keyed by rival number from 1: level, a designer name the client never
// shows (a rival is named by the text "arena_npc_" and its number), fleet power, the eight line-up slots
// (npcCfg keys, "" for an empty slot), country and VIP.

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class arenaNpcCfg : public TableView<arenaNpcCfg> {
  public:
    static constexpr const char* tableName = "arenaNpcCfg";

    // The rival's level; nothing for a rival without a row or without the number.
    static std::optional<long long> level(long long rival);
};
