/*
 * Draws one discounted item from its configuration row and sells it through a quantity dialog. The
 * row keeps just its text key: the activity row is looked up by that key, the item id comes from
 * the row, and the shop goods come from the item id. Binding fills the icon, both prices and the
 * badge, then fits the strike line to the finished price text. A click passes the activity price
 * to the dialog, whose confirmation sends the purchase.
 */
#include "app/ui/active/shops/BuyBoxCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/activeBuyBoxCfg.h"
#include "app/config/gameConfig/shopCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, BuyBoxCellUi, std::string);
static const DevOpener devOpener{"BuyBoxCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

namespace {

constexpr int kGemPrice = 1;
const engine::Color4B kSaleOutline{0, 0, 0, 255};

}  // namespace

std::string BuyBoxCellUi::filePath() {
    return uiPath("active", "BuyBoxCellUi");
}

BuyBoxCellUi::BuyBoxCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), callback_(std::move(callback)) {
    FLEET_HANDLERS(BuyBoxCellUi, buyButtonClick);
    setName("row " + key_);
}

const nlohmann::json& BuyBoxCellUi::row() const {
    // The configuration row is fetched again at each call, so the cell stores no reference into
    // the table.
    return engine::member(activeBuyBoxCfg::rows(), key_);
}

std::string BuyBoxCellUi::itemId() const {
    return engine::valueText(engine::member(row(), "item"));
}

void BuyBoxCellUi::bindLocalString() {
    setLocalStringForButton("buyButton", "buyboxButtonName");
}

void BuyBoxCellUi::bindUiNode() {
    initLoading();
}

void BuyBoxCellUi::initLoading() {
    const std::string item = itemId();
    const nlohmann::json& goods = shopCfg::get(item);
    setLocalStringForLabel("infoText", "item_" + item);
    if (auto* panel = field("itemPanel")) {
        // The parser wants one reward text, so the goods type, a 1 and the item id are joined:
        // type 3 and item 25 give "3_1_25". If nothing is parsed, the panel stays without an icon.
        const RewardList rewards =
            parseReward(engine::valueText(engine::member(goods, "type")) + "_1_" + item);
        if (!rewards.empty()) {
            auto icon = BaseUi::make<CommonItemCellIconUi>();
            icon->setFromRewardData(rewards.front());
            icon->setAnchorPoint({0.5, 0.5});
            icon->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
            panel->addChild(icon);
        }
    }
    setStringForLabel("price1Label", getlocal("buybox_Price1", {engine::member(goods, "saleValue")}));
    setStringForLabel("price2Label", getlocal("buybox_Price2", {engine::member(row(), "gem")}));
    setStringForLabel("saleLabel", getlocal("buybox_Sale", {engine::member(row(), "sale")}));
    if (auto* sale = field<engine::Label>("saleLabel")) sale->enableOutline(kSaleOutline, 1);
    // This has to come after the price text is set, because the line's length is taken from the
    // label's width.
    placeDiscountLine();
}

void BuyBoxCellUi::placeDiscountLine() {
    auto* text = field<engine::Label>("price1Label");
    auto* gem = field("spriteitem1");
    auto* line = field("ImgDiscountLine");
    // The line's own width is a divisor below, so a width of zero must stop here.
    if (!text || !gem || !line || line->contentSize().width <= 0) return;
    const double iconWidth = gem->contentSize().width * gem->scaleX();
    // A text 80 wide and a gem 40 wide at scale 0.5 give 80 + 20 + 2 * 20 = 140, so a line picture
    // 70 wide is scaled by 2.
    const double width = text->contentSize().width + iconWidth + 2 * kLineOverhang;
    line->setScaleX(width / line->contentSize().width);
    // The anchor tells how much of the icon lies right of its position: at x 100, 20 wide and
    // anchored at 0.5, it ends at 110, and the line is placed at 130.
    const double iconRight = gem->position().x + iconWidth * (1 - gem->anchorPoint().x);
    line->setPosition(iconRight + kLineOverhang, line->position().y);
}

void BuyBoxCellUi::buyButtonClick() {
    const std::string item = itemId();
    const nlohmann::json params = {{"title", getlocal("buyItem_title")},
                                   {"desc", getlocal("buyItem_desc", {getlocal("item_" + item)})},
                                   {"price", engine::member(row(), "gem")},
                                   {"priceType", kGemPrice},
                                   {"limit", -1},
                                   {"limitText", ""}};
    const std::string key = key_;
    // The confirmation works on copies of the item id and key, not on this row, so it does not
    // depend on the row still being in the list. The count comes from the dialog, and the success
    // tip and the closing wait for the reply handler.
    BaseUi::make<CommonNewDialog>(2, params, [item, key](BaseDialog& dialog, long long count) {
        dialog.requests().getActiveBuyBoxItem(item, count, key,
                                              onSuccess([open = &dialog](const nlohmann::json&) {
                                                  CommonDialogTool::tips(getlocal("shop_buySuccess"));
                                                  open->close();
                                              }));
    })->show();
}
