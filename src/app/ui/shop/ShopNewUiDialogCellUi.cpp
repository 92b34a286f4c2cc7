/*
 * Shows one good as a list row and carries its purchase from the tap to the server's reply. Fixed
 * content is written once in bindUiNode; whatever can change is read again from the models by
 * draw, which runs each tick and around a purchase. canBuy is the shared gate: it sets the
 * button's state and is asked again at the tap and at the confirm, because the models can move
 * between those moments. A purchase runs from buyButtonClick through the count dialog into buy.
 */
#include "app/ui/shop/ShopNewUiDialogCellUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/config/gameConfig/shopCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/Shop.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonBuyTimesDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, ShopNewUiDialogCellUi, std::string);
static const DevOpener devOpener{"ShopNewUiDialogCellUi",
                                 {.arguments = {{"goodsId", DevOpener::Kind::Text}}, .sample = "1101"}};

namespace {

// Whole numbers up to 2^53 keep their exact value through the cast to double.
std::string number(long long value) {
    return engine::numberText(static_cast<double>(value));
}

}  // namespace

ShopNewUiDialogCellUi::ShopNewUiDialogCellUi(std::string goodsId)
    : BaseListViewCellUi(uiPath("shop", "ShopNewUiDialogCellUi")), goodsId_(std::move(goodsId)) {
    FLEET_HANDLERS(ShopNewUiDialogCellUi, itemButtonClick, buyButtonClick);
    setName("goods " + goodsId_);
}

// The fallback is each caller's own "not set" value: -1 for reqLevel and countLimit, 0 for
// reqVIPLevel and saleValue.
long long ShopNewUiDialogCellUi::goods(const char* key, long long fallback) const {
    return engine::wholeOr(engine::member(shopCfg::get(goodsId_), key), fallback, key);
}

// Meeting a level exactly is enough: with reqLevel 30 a player at 30 passes and one at 29 gets the
// text with 30. A player short of both level and VIP sees the VIP text only after reaching the
// level.
std::string ShopNewUiDialogCellUi::requirement() const {
    const long long level = goods("reqLevel", -1);
    if (level != -1 && level > Player::instance().level()) return getlocal("shop_reqLevel", {number(level)});
    const long long vip = goods("reqVIPLevel", 0);
    if (vip > Player::instance().vip()) return getlocal("shop_reqVip", {number(vip)});
    return {};
}

long long ShopNewUiDialogCellUi::limitLeft() const {
    const long long limit = goods("countLimit", -1);
    if (limit == -1) return -1;
    // A configured -2 counts as a limit of one purchase. With limit 5 and 3 bought, 2 are left.
    // The clamp matters because 6 bought would otherwise give -1, which callers read as "no
    // limit".
    const long long most = limit == -2 ? 1 : limit;
    return std::max(0LL, most - Shop::instance().boughtCount(goodsId_));
}

// The gem price is deliberately no part of this, so the button stays live and a tap can still
// reach the toast about gems. The queue test is by command, not by good, so one pending purchase
// shuts the button in every row.
bool ShopNewUiDialogCellUi::canBuy() const {
    return requirement().empty() && !Shop::instance().getCountLimit(goodsId_) &&
           !SocketHelper::instance().isQueued(kCommand);
}

void ShopNewUiDialogCellUi::bindUiNode() {
    setSpriteByQuality(field("itemqualityImage"), itemCfg::quality(goodsId_));
    loadTextureForSprite(field<engine::Sprite>("itemImage"), Storage::getItemIcon(goodsId_));
    setStringForLabel("nameLable", getlocal("item_" + goodsId_));
    setStringForLabel("desLabel", Storage::getItemDesc(goodsId_));
    setStringForLabel("dioNumLable", number(goods("saleValue", 0)));
    draw();
}

void ShopNewUiDialogCellUi::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    draw();
}

// Callbacks capture their values by copy, so none refers to a local of this call.
void ShopNewUiDialogCellUi::draw() {
    const long long held = Storage::instance().getItemNumById(goodsId_);
    onValueChange("held", held,
                  [this, held] { setStringForLabel("numLable", getlocal("own") + " " + number(held)); });
    const std::string missing = requirement();
    // The text itself is the watched value, not a met flag, so moving from the level text to the
    // VIP text also counts as a change. Price and requirement share one place, hence exactly one
    // of them is shown.
    onValueChange("requirement", missing, [this, missing] {
        const bool met = missing.empty();
        setShown(field("reqlevLabel"), !met);
        setShown(field("dioSprite"), met);
        setShown(field("dioNumLable"), met);
        if (!met) setStringForLabel("reqlevLabel", missing);
    });
    const bool open = canBuy();
    onValueChange("canBuy", open, [this, open] {
        if (auto* button = field<engine::Widget>("buyButton")) {
            button->setEnabled(open);
            button->setBright(open);
        }
    });
}

void ShopNewUiDialogCellUi::itemButtonClick() {
    CommonMsgBoxDialog::showRewardDetail("1_1_" + goodsId_);
}

void ShopNewUiDialogCellUi::buyButtonClick() {
    if (!canBuy()) return;
    // Only the price of a single piece is compared here; the count is not known until the dialog
    // confirms.
    const long long price = goods("saleValue", 0);
    if (price > Player::instance().gem()) {
        CommonDialogTool::tips(getlocal("error_gemNotEnough"));
        return;
    }
    const long long left = limitLeft();
    const nlohmann::json params = {{"title", getlocal("buyItem_title")},
                                   {"desc", getlocal("buyItem_desc", {getlocal("item_" + goodsId_)})},
                                   {"price", price},
                                   {"priceType", 1},
                                   {"limit", left},
                                   {"limitText", left == -1 ? std::string() : getlocal("buyItem_limit")}};
    BaseUi::make<CommonBuyTimesDialog>(
        params, guarded([this](BaseDialog& counter, long long count) { buy(counter, count); }))
        ->show();
}

void ShopNewUiDialogCellUi::buy(BaseDialog& counter, long long count) {
    // Requirements, limit or queue may have changed while the count dialog stood open.
    if (!canBuy()) return;
    // The reply may arrive after the player has closed the count dialog. A weak pointer neither
    // keeps it alive nor leaves a dangling reference; the lock below then gives null and the close
    // is skipped.
    std::weak_ptr<engine::Node> weakCounter = counter.weak_from_this();
    requests().shopByItem(goodsId_, count, [this, weakCounter](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        // Runs before the result is tested, so the row is refreshed after a refusal too.
        draw();
        if (!ok) return;
        CommonDialogTool::tips(getlocal("shop_buySuccess"));
        if (auto open = std::dynamic_pointer_cast<BaseDialog>(weakCounter.lock())) open->close();
    });
    // Lets the button reflect the queued command at once instead of at the next tick.
    draw();
}

void ShopNewUiDialogCellUi::bindLocalString() {
    setLocalStringForButton("buyButton", "buy");
}
