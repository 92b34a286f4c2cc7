#pragma once
// The paintings (paint schemes), keyed by painting id: quality, bonus, remould and break-up fields, the
// pieces that make one, the head icon (`icon`), portrait (`piccorner`), the ship it dresses (`equipfor`)
// and the ship's pictures in it (`pic`, `pic_small`, `pic_fight`, `pic_main`).

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

struct RewardRecord;

class paintingCfg : public TableView<paintingCfg> {
  public:
    static constexpr const char* tableName = "paintingCfg";

    // The head icon of a painting row, "ccs/BigImages/userIcon/" followed by its `icon`; empty for none.
    static std::string headIcon(const nlohmann::json& row);
    // Reward kind 28, a painting: its quality, head icon and the name "painting" followed by the id.
    static bool presentReward(RewardRecord& record);
};
