#pragma once
// Blueprints by id: the ship they build (`tankId`), quality, pieces, display order and catalogue bonus
// (`effectType`, `effectValue`). The Tirava edition's copy replaces it whole.

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"

class paperCfg : public TableView<paperCfg> {
  public:
    static constexpr const char* tableName = "paperCfg";

    // A blueprint reward (kind 6): the blueprint's quality, its ship's card image and name, and the
    // item-detail description "tips_Tank_Font1" with the name; false for an id without a row.
    static bool presentPaper(RewardRecord& record);
    // A blueprint piece reward (kind 7): the same picture and quality, named as the ship's piece.
    static bool presentPiece(RewardRecord& record);
};
