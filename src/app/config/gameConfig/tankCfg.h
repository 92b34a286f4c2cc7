#pragma once
// The ship types, keyed by the five-digit type id ("10100"; "90001" to "90005" are boss ships): class,
// attack kind, quality, refit costs and fodder counts, base attributes and their gains per level by refit
// level, skills, refit bonuses, images and the anchor points of the images, evolution costs and bonds.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"

class tankCfg : public TableView<tankCfg> {
  public:
    static constexpr const char* tableName = "tankCfg";

    // The type's `quality` (1 to 5); nothing for a type without a row.
    static std::optional<long long> quality(std::string_view type);
    // Entry `index` (from 1) of the list `field` of the type's row; null when there is none.
    static const nlohmann::json& listEntry(std::string_view type, std::string_view field, long long index);
    // A number field of the type's row, or `fallback`.
    static double number(std::string_view type, std::string_view field, double fallback = 0);
    // The card image of the type, "ccs/BigImages/ship_card/" and its `pic_small`.
    static std::string cardImage(std::string_view type);
    // A ship reward (kind 26): the type's quality, card image and name; false for a type without a row.
    static bool presentReward(RewardRecord& record);
};
