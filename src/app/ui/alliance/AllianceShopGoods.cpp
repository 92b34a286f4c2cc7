/*
 * Holds the shop's rules apart from its screens: which goods are listed, how many purchases a row
 * has left, and when a purchase may start. The readers take their values from the Alliance model
 * and allianceShopCfg at each call and keep no state of their own. buy chains them: left, then
 * price against contribution, then the caller's stepper, whose confirmed count goes out as the
 * request.
 */
#include "app/ui/alliance/AllianceShopGoods.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceShopCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Alliance.h"
#include "app/models/SwitchRecord.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/alliance/AllianceShopDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"

namespace AllianceShopGoods {

namespace {

constexpr const char* kRedtankItem = "1246";

void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

}  // namespace

bool redtankShown() {
    return SwitchRecord::instance().isOn("funRedtank", false);
}

std::vector<std::string> itemsInOrder(bool withRedtank) {
    std::vector<std::string> items;
    for (const nlohmann::json& entry :
         AllianceShopDialog::putSortTable(allianceShopCfg::table().data(), "order")) {
        const std::string id = engine::textOr(engine::member(entry, "key"));
        if (id != kRedtankItem || withRedtank) items.push_back(id);
    }
    return items;
}

long long allianceLevel() {
    return engine::wholeOr(engine::member(Alliance::instance().getAlianceMe(), "level"), 0, "level");
}

long long contribution() {
    return engine::wholeOr(engine::member(Alliance::instance().getMyguildList(), "ctv"), 0, "ctv");
}

long long bought(const std::string& itemId) {
    const nlohmann::json& shop =
        engine::member(engine::member(Alliance::instance().getMyguildList(), "info"), "shop");
    // A negative count is raised to 0, so it cannot push the purchases left above the limit: limit
    // 5 with a count of -2 leaves 5, not 7.
    return std::max(0LL, engine::wholeOr(engine::member(shop, itemId), 0, "bought count"));
}

long long left(const std::string& itemId) {
    const long long limit = allianceShopCfg::whole(itemId, "countLimit").value_or(0);
    // Tested before the subtraction, which would turn the unlimited mark of -1 into 0 and make the
    // row look sold out. A row without a limit counts as limit 0 and has nothing left.
    if (limit == allianceShopCfg::kUnlimited) return allianceShopCfg::kUnlimited;
    return std::max(0LL, limit - bought(itemId));
}

void buy(const std::string& itemId, const StepperOpener& openStepper) {
    const long long canBuy = left(itemId);
    // Compared with 0 and not with "below 1", since an unlimited row arrives here as -1 and must
    // pass.
    if (canBuy == 0) {
        toast("limitMaxNum");
        return;
    }
    const long long price = allianceShopCfg::whole(itemId, "saleValue").value_or(0);
    if (contribution() < price) {
        toast("notEnoughtContribution");
        return;
    }
    const nlohmann::json params = {
        {"title", getlocal("buyItem_title")},
        {"desc", getlocal("buyItem_desc", {getlocal("item_" + itemId)})},
        {"price", price},
        {"limit", canBuy},
        {"limitText", getlocal("commonBuy_canBuyNum")},
    };
    openStepper(params, [itemId](BaseDialog& stepper, long long count) {
        // Held weakly because the reply can arrive after the player has closed the stepper; the
        // pending request must not keep the dialog alive.
        std::weak_ptr<engine::Node> weak = stepper.weak_from_this();
        GameRequests::unguarded().reqAllianceShopConversion(
            itemId, count, onSuccess([weak](const nlohmann::json&) {
                toast("shop_buySuccess");
                auto open = std::static_pointer_cast<BaseDialog>(weak.lock());
                // A stepper can still be in memory after it has left the scene, so the parent is
                // tested too before it is closed.
                if (open && open->parent()) open->close();
            }));
    });
}

}  // namespace AllianceShopGoods
