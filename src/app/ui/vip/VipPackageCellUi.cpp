/*
 * Draws a level's gift pack from the config tables and sells it through the vipGift functions,
 * which need no cell. The goods id is looked up once, at construction; the name, price and
 * contents are filled in at binding, while the button, stamp and dot are checked against the shop
 * and player models on each fast tick. A click only sends the request, and the bought state
 * appears when the shop count has changed.
 */
#include "app/ui/vip/VipPackageCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/config/gameConfig/shopCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/Shop.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, VipPackageCellUi, long long);
static const DevOpener devOpener{"VipPackageCellUi",
                                 {.arguments = {{"level", DevOpener::Kind::Number}}, .sample = "3"}};

namespace {

// A field the goods row lacks counts as 0, so a pack without `reqVIPLevel` passes the level check
// at VIP 0.
long long goodsWhole(const std::string& goodsId, const char* field) {
    return engine::wholeOr(engine::member(shopCfg::get(goodsId), field), 0, field);
}

}  // namespace

namespace vipGift {

std::string goodsOf(long long level) {
    return engine::valueText(engine::member(vipCfg::row(level), "giftId"));
}

bool isBought(const std::string& goodsId) {
    return Shop::instance().boughtCount(goodsId) > 0;
}

// The level is tested before the gems, so a player short of both sees only the level message.
// Equality passes: a pack of 500 gems can be bought with exactly 500.
void buy(GameRequests requests, const std::string& goodsId) {
    if (goodsWhole(goodsId, "reqVIPLevel") > Player::instance().vip()) {
        CommonDialogTool::tips(getlocal("error_vipNotEnough"));
        return;
    }
    if (goodsWhole(goodsId, "saleValue") > Player::instance().gem()) {
        CommonDialogTool::tips(getlocal("error_gemNotEnough"));
        return;
    }
    // The callback captures nothing, neither cell nor page, so the reply may come after the cell
    // that sent it is gone.
    requests.shopByItem(goodsId, 1, [](const engine::Reply& reply) {
        CommonDialogTool::tips(
            getlocal(base().checkServerData(reply).first ? "shop_buySuccess" : "shop_buyFail"));
    });
}

}  // namespace vipGift

VipPackageCellUi::VipPackageCellUi(long long level)
    : BaseListViewCellUi(uiPath("vip", "VipPackageCellUi")),
      level_(level),
      goodsId_(vipGift::goodsOf(level)) {
    FLEET_HANDLERS(VipPackageCellUi, buyButtonClick);
    setName("pack " + std::to_string(level));
}

void VipPackageCellUi::bindUiNode() {
    setStringForLabel("giftsNameLabel", getlocal("vip_gift_name", {level_}));
    setStringForLabel("priceLabel", std::to_string(goodsWhole(goodsId_, "saleValue")));
    if (auto* panel = field("listViewPanel")) {
        const engine::Size cell =
            BaseUi::getStaticSize("CommonItemCellUi", uiPath("commonDialog", "CommonItemCellUi"));
        auto list = ListView::create(*panel, cell.width, cell.height, 2);
        // The goods id is also the key of the pack's entry in itemCfg, whose `randomId` holds the
        // contents separated by bars. Empty parts, as from an empty field, make no cell.
        const std::string contents = engine::valueText(engine::member(itemCfg::get(goodsId_), "randomId"));
        for (const std::string& item : Split(contents, "|"))
            if (!item.empty()) list->addCell(BaseUi::make<CommonItemCellUi>(item, true, std::nullopt, true));
    }
    // The stamp's texture is loaded once here; showBought only switches its visibility.
    if (auto* stamp = dynamic_cast<engine::Sprite*>(field("buyImage")))
        loadTextureForSprite(stamp, kBoughtStamp);
}

void VipPackageCellUi::showBought(bool bought) {
    auto* button = field<engine::Button>("buyButton");
    if (button) {
        button->setEnabled(!bought);
        button->setBright(!bought);
    }
    setLocalStringForButton("buyButton", bought ? "alreadyBuy" : "buy");
    if (auto* stamp = field("buyImage")) stamp->setVisible(bought);
}

// The nodes are touched only when onValueChange reports a new value under its key. At VIP 3, the
// unbought packs up to level 3 carry the dot and the pack of level 4 does not.
void VipPackageCellUi::fastTick(double) {
    const bool bought = vipGift::isBought(goodsId_);
    if (onValueChange("bought", bought)) showBought(bought);
    const bool dot = level_ <= Player::instance().vip() && !bought;
    if (onValueChange("dot", dot))
        if (auto* node = field("tipBuyImgage")) node->setVisible(dot);
}

void VipPackageCellUi::buyButtonClick() {
    vipGift::buy(requests(), goodsId_);
}
