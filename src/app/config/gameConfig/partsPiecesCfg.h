#pragma once
// The pieces of the parts of the plunder mode, keyed by piece id ("1", the part id in three digits,
// the piece number in two): the part it makes and the percent chances of the plunder.

#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

struct RewardRecord;

class partsPiecesCfg : public TableView<partsPiecesCfg> {
  public:
    static constexpr const char* tableName = "partsPiecesCfg";

    // A piece's name: the part's name, the text "piece", then the piece number (the id modulo 10).
    static std::string pieceName(const std::string& pieceId);
    // Reward kind 10, a part piece: the part's quality and icon, the piece's name.
    static bool presentReward(RewardRecord& record);
};
