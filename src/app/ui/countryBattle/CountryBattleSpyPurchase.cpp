/*
 * Builds the buy-count dialog from the shop row of the item that the map table names, and gives it
 * a callback that sends the purchase. The item id is read once, when the dialog opens, so the
 * caption, the price and the later request all speak of the same item. The server's reply decides
 * whether the dialog closes or stays.
 */
#include "app/ui/countryBattle/CountryBattleSpyPurchase.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/shopCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

std::shared_ptr<CommonNewDialog> CountryBattleSpyPurchase::open(const GameTable& mapBaseCfg,
                                                                bool toastRefusal) {
    const std::string item = engine::valueText(mapBaseCfg.get("spyitem"));
    const nlohmann::json& row = shopCfg::get(item);
    if (!row.is_object()) {
        engine::log("CountryBattleSpyPurchase: the store has no row for the spy item \"", item, "\"");
        return nullptr;
    }
    const nlohmann::json params = {{"title", getlocal("buyItem_title")},
                                   {"desc", getlocal("buyItem_desc", {getlocal("item_" + item)})},
                                   {"price", engine::member(row, "saleValue")},
                                   {"limit", engine::member(row, "countLimit")},
                                   {"priceType", 1},
                                   {"limitText", ""}};
    // The callback keeps its own copies of the item id and the toast choice, because it runs on a
    // later tap, when this function's locals are gone.
    auto dialog =
        BaseUi::make<CommonNewDialog>(2, params, [item, toastRefusal](BaseDialog& stepper, long long count) {
            // The reply handler holds the stepper by reference, which is valid because the request
            // goes out through the stepper's own `requests()`. Sent through a longer-lived
            // requester, a late reply could reach a destroyed dialog.
            stepper.requests().shopByItem(item, count, [&stepper, toastRefusal](const engine::Reply& reply) {
                auto [ok, envelope] = base().checkServerData(reply);
                if (!ok) {
                    if (toastRefusal) CommonDialogTool::tips(getlocal("shop_buyFail"));
                    return;
                }
                CommonDialogTool::tips(getlocal("shop_buySuccess"));
                stepper.close();
            });
        });
    dialog->show();
    return dialog;
}
