#pragma once
// The edition's recharge products by pack key ("g1"): price, gems, first-purchase gems, card terms and the
// order on the recharge screen. The edition's platform row names the module bound here (`gemConfig`):
// "gemCfg" with its channel copy, or a flat variant such as "gemCfg_hk".

#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"

class gemCfg : public TableView<gemCfg> {
  public:
    static constexpr const char* tableName = "gemCfg";
    // The permanent card, left off the screen once the player owns one.
    static constexpr const char* kPermanentCard = "g8";

    // The pack keys in `sortId` order (equal orders by key), without the permanent card when it is owned.
    static std::vector<std::string> packsInOrder(bool ownsPermanentCard);
};
