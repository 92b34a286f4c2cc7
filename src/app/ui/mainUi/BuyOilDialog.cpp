/*
 * Sells oil for gems and uses oil barrels from storage. With showType_ 0 the tick reads the shop,
 * storage and player models and redraws the labels when a value changed, so the server replies
 * only need to show a message. With a positive showType_ the tick does nothing and the same two
 * buttons change their meaning: buy just closes, use closes and opens the charge dialog. Both
 * requests are held back by the same oil cap test.
 */
#include "app/ui/mainUi/BuyOilDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/buyOilCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/Shop.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {
const engine::ClassRegistrar<BaseUi> kRegistrar{
    "BuyOilDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // An absent showType gives 0, the form that buys and uses oil.
        return BaseUi::make<BuyOilDialog>(static_cast<int>(engine::wholeOr(listAt(args, 1), 0, "showType")));
    }};
const DevOpener devOpener{"BuyOilDialog", {.arguments = {{"showType", DevOpener::Kind::Number, true}}}};

long long vipLevel() {
    return Player::instance().vip();
}

long long gems() {
    return Player::instance().gem();
}

// The stored oil, without what has regained since the server's last word.
long long storedOil() {
    return Player::instance().oil();
}

void toast(const std::string& text) {
    CommonDialogTool::tips(text);
}
}  // namespace

BuyOilDialog::BuyOilDialog(int showType) : BaseDialog(uiPath("mainUi", "BuyOilDialog")), showType_(showType) {
    setActionType(kPopAction);
    FLEET_HANDLERS(BuyOilDialog, BuyButtonClick, UseButtonClick, closeButtonClick);
}

void BuyOilDialog::init() {
    BaseDialog::init();
}

void BuyOilDialog::bindLocalString() {
    setLocalStringForLabel("titleLabel", "buyOil");
    setLocalStringForButton("BuyButton", "buy");
    setLocalStringForButton("UseButton", "buyOilUseOil");
    setLocalStringForLabel("title1label", "cost");
    setLocalStringForLabel("title2label", "buyoil_canget");
    setLocalStringForLabel("oilGetNumTitle", "own");
}

long long BuyOilDialog::purchasesLeft(long long done) {
    return vipCfg::countLeft("dayBuyOilCnt", vipLevel(), done);
}

bool BuyOilDialog::oilCapReached() const {
    // Reaching the cap exactly is allowed. If a refill were 50 and the cap 1000, 950 stored oil
    // would pass and 951 would be refused.
    return storedOil() + kRefill > kOilCap;
}

void BuyOilDialog::fastTick(double) {
    if (showType_ != 0) return;
    const long long done = Shop::instance().getOilNum();
    // Configuration rows are numbered by purchase, so the next one is read: after 3 purchases
    // today, row 4 gives the price and the amount.
    const auto price = buyOilCfg::gem(done + 1);
    const auto amount = buyOilCfg::oil(done + 1);
    const long long barrels = Storage::instance().getItemNumById(kBarrel);

    onValueChange("oilItem", barrels, [&] { setStringForLabel("oilGetNumLabel", std::to_string(barrels)); });

    // A row that does not exist becomes a JSON null, so going from a number to no row also counts
    // as a change and draws the dash.
    const nlohmann::json priceValue = price ? nlohmann::json(*price) : nlohmann::json();
    const nlohmann::json amountValue = amount ? nlohmann::json(*amount) : nlohmann::json();
    // Each key keeps its own last value, so all three are looked at; one change is enough to redraw.
    const bool priceChanged = onValueChange("needGem", priceValue);
    const bool amountChanged = onValueChange("oilNum", amountValue);
    const bool gemsChanged = onValueChange("gem", gems());
    if (!priceChanged && !amountChanged && !gemsChanged) return;

    const long long left = price ? purchasesLeft(done) : 0;
    if (auto* line = field<engine::Label>("desLabel")) {
        line->setString(getlocal("buyOilDiamondLabel", {left}));
        changeLabel2UiRich(line);
    }
    setStringForLabel("num1Label", price ? std::to_string(*price) : "-");
    setStringForLabel("num2Label", amount ? std::to_string(*amount) : "-");
    if (!price || gems() < *price || left == 0) setButtonDisable(field<engine::Button>("BuyButton"), true);
}

void BuyOilDialog::BuyButtonClick() {
    if (showType_ > 0) {
        close();
        return;
    }
    const long long done = Shop::instance().getOilNum();
    const auto price = buyOilCfg::gem(done + 1);
    // A price the player cannot pay leads to the charge dialog before the daily limit is looked
    // at. A missing price is not treated as short gems and falls through to the limit message.
    if (price && gems() < *price) {
        close();
        SceneDialogs::open("ChargeDialog");
        return;
    }
    if (!price || purchasesLeft(done) == 0) {
        toast(getlocal(vipLevel() == kTopVip ? "buyOilVipMaxTips" : "buyOilMaxTips"));
        return;
    }
    if (oilCapReached()) {
        toast(getlocal("buyOilGetMax"));
        return;
    }
    // The callback captures nothing of the dialog, so it can still show its message after the
    // dialog has closed.
    requests().buyoil([](const engine::Reply& reply) {
        toast(getlocal(base().checkServerData(reply).first ? "buyOilSuccess" : "buyOilFail"));
    });
}

void BuyOilDialog::UseButtonClick() {
    if (showType_ > 0) {
        close();
        SceneDialogs::open("ChargeDialog");
        return;
    }
    // The cap is tested before the barrel count and before the request, so a refused use sends
    // nothing and spends no barrel.
    if (oilCapReached()) {
        toast(getlocal("buyOilGetMax"));
        return;
    }
    if (Storage::instance().getItemNumById(kBarrel) <= 0) {
        toast(getlocal(std::string("item_") + kBarrel) + getlocal("not_enough"));
        return;
    }
    requests().storageUseItem(kBarrel, [](const engine::Reply& reply) {
        toast(getlocal(base().checkServerData(reply).first ? "storage_open_box_success" : "buyOilFail"));
    });
}
