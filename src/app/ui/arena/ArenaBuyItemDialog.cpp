/*
 * Offers a held token for use or a new one for gems, working from the token count that the
 * constructor reads. Binding fills the icon, texts and price once; the buy handler looks the price
 * up again, so its gem check uses the table's value at the tap. Neither reply callback captures
 * the dialog, which closes as soon as a button has been handled.
 */
#include "app/ui/arena/ArenaBuyItemDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/shopCfg.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/RechargeOffer.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ArenaBuyItemDialog);

ArenaBuyItemDialog::ArenaBuyItemDialog() : BaseDialog(uiPath("storage", "StorageUseOneDialog")) {
    FLEET_HANDLERS(ArenaBuyItemDialog, btnAgainClick, btnOkClick, btnCloseClick);
    // Read once: the count line and the use button's check both work from this value, so a change
    // in storage while the dialog is open does not reach them.
    held_ = Storage::instance().getItemNumById(kToken);
}

long long ArenaBuyItemDialog::tokenPrice() {
    return engine::wholeOr(engine::member(shopCfg::get(kToken), "saleValue"), kDefaultPrice, "saleValue");
}

void ArenaBuyItemDialog::bindUiNode() {
    setStringForLabel("dialogTitleLabel", getlocal("arena_buy_item_title"));
    setStringForLabel("lbDesc", getlocal("arena_buy_item_desc"));
    setStringForButton("btnAgain", getlocal("use"));
    setStringForButton("btnOk", getlocal("buy"));
    setStringForLabel("needZanshiTitle", getlocal("cost"));
    setStringForLabel("needZanshiLabel", std::to_string(tokenPrice()));
    if (auto* strip = findField("needPanel")) strip->setVisible(true);
    if (auto* close = findField("btnClose")) close->setVisible(true);

    // The reward text becomes "1_1_1121", and the parsed record supplies the icon and description.
    // If nothing parses, the method ends here and the count line is not filled either.
    const RewardList rewards = parseReward(std::string("1_1_") + kToken);
    if (rewards.empty()) return;
    const RewardRecord& token = rewards.front();
    if (auto* icon = dynamic_cast<CommonItemCellIconUi*>(findField("commonItemCellIconUi"))) {
        icon->setNameLabel(field<engine::Label>("itemName"));
        icon->setFromRewardData(token);
    }
    setStringForLabel("itemDesc", token.desc);
    setStringForLabel("itemCount", getlocal("arena_current_item_count", {held_}));
}

void ArenaBuyItemDialog::btnAgainClick() {
    if (held_ > 0) {
        // The reply may come after the dialog closed: it touches only the toast.
        GameRequests::unguarded().storageUseItem(
            kToken, onSuccess([](const nlohmann::json&) {
                CommonDialogTool::tips(getlocal("storage_open_box_success"));
            }));
    } else {
        CommonDialogTool::tips(getlocal("storage_getreward_fail"));
    }
    close();
}

void ArenaBuyItemDialog::btnOkClick() {
    const long long price = tokenPrice();
    // Gems equal to the price are enough: at a price of 10, a player with 10 sends the purchase
    // and one with 9 gets the recharge offer.
    if (Player::instance().gem() < price) {
        RechargeOffer::show();
    } else {
        GameRequests::unguarded().shopByItem(kToken, 1, [](const engine::Reply& reply) {
            CommonDialogTool::tips(
                getlocal(base().checkServerData(reply).first ? "shop_buySuccess" : "shop_buyFail"));
        });
    }
    close();
}

void ArenaBuyItemDialog::btnCloseClick() {
    close();
}
