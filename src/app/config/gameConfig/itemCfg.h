#pragma once
// The items, by item id ("1004"): group (1 box, 3 material; 2, 4 and 5 props), quality, contents as a
// reward string (`randomId`), key and box links, picture and inventory order. Items are reward type 1; the
// item's picture and description here are what item cells, reward records and the store show.

#include <optional>
#include <string>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"

class itemCfg : public TableView<itemCfg> {
  public:
    static constexpr const char* tableName = "itemCfg";

    // The row's `type` and `sortid`; nothing for an item the table lacks.
    static std::optional<long long> type(std::string_view id);
    static std::optional<long long> sortid(std::string_view id);
    // The row's quality, 1 to 6; 1 for an item the table lacks.
    static int quality(std::string_view id);
    // The path of the item's picture, from the row's `icon` by the first rule that applies: none (or "0")
    // gives "ccs/UiImages/icon/item_<id>.png"; the blueprint picture lies in "common", a new-year picture in
    // the edition's language folder, the gold and gem pictures in "commonIcon", any other in "icon". An id
    // that is no plain name gets `kDefaultIcon`.
    static std::string icon(const std::string& id);
    // The text "item_desc_<id>" with its one value: the content's count for the oil, arena and licence
    // items, the shop price for the VIP gifts of VIP 0 to 13, the protection hours for the plunder
    // protection, empty for any other item.
    static std::string desc(const std::string& id);
    // The reward kind of items: quality, picture, the title "item_<id>" and the description.
    static bool presentReward(RewardRecord& record);

    static constexpr const char* kDefaultIcon = "ccs/UiImages/icon/item_default.png";
};
