/*
 * Turns the shop table into a list page: goods() filters and orders the ids, and bindUiNode gives
 * the list one row maker for each id.
 */
#include "app/ui/shop/ShopNormalOrVipUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/gameConfig/itemCfg.h"
#include "app/config/gameConfig/shopCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/shop/ShopNewUiDialogCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, ShopNormalOrVipUi);

ShopNormalOrVipUi::ShopNormalOrVipUi() : BaseUi(uiPath("shop", "ShopNormalOrVipUi")) {}

std::vector<std::string> ShopNormalOrVipUi::goods() {
    std::vector<std::pair<long long, std::string>> ordered;
    const auto& table = shopCfg::table().data();
    if (!table.is_object()) return {};
    for (const auto& [id, row] : table.items()) {
        // Keys that are empty or start with an underscore are not treated as goods.
        if (id.empty() || id.front() == '_') continue;
        if (engine::wholeOr(engine::member(row, "type"), 0, "type") != 1) continue;
        if (!itemCfg::has(id)) {
            engine::log("ShopNormalOrVipUi: the good ", id, " has no item; it is left off the page");
            continue;
        }
        ordered.emplace_back(engine::wholeOr(engine::member(row, "order"), 0, "order"), id);
    }
    // Goods with equal order keep the table's sequence: A, B, C with orders 2, 1, 2 come out as B,
    // A, C.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> ids;
    for (auto& [order, id] : ordered)
        ids.push_back(std::move(id));
    return ids;
}

void ShopNormalOrVipUi::bindUiNode() {
    auto* panel = field("shopListViewPrePanel");
    if (!panel) return;
    auto list = ListView::create(*panel, kRowWidth, kRowHeight, 1);
    // A borrowed pointer for the accessor; it stays null when the layout has no panel.
    list_ = list.get();
    for (const std::string& id : goods())
        list_->addCell(
            [id]() -> std::shared_ptr<engine::Node> { return BaseUi::make<ShopNewUiDialogCellUi>(id); });
}
