/*
 * Fills one VIP gift row from the VIP level it is given: the level leads to a goods id, and that
 * id leads to the prices, the description and the contents. setShowUI does this work and must run
 * before the goods id is used by fastTick or by a purchase. The contents are turned into coloured
 * rich text by run and contentsRuns, then placed where a hidden label of the layout stands.
 * fastTick keeps the buy button and the hint dot in step with the purchase and the player's level.
 */
#include "app/ui/active/recharge/VipPrivilegeCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/shopCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/ui/vip/VipPackageCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, VipPrivilegeCellUi, long long);
static const DevOpener devOpener{"VipPrivilegeCellUi",
                                 {.arguments = {{"vipLevel", DevOpener::Kind::Number}}, .sample = "3"}};

namespace {

constexpr int kCurrencyQuality = 2;

// Gives the width as drawn: a node 100 wide at scale 0.5 counts as 50, and a null node as 0.
double widthOf(const engine::Node* node) {
    return node ? node->contentSize().width * node->scaleX() : 0;
}

// Writes a currency as the count followed by its title, and anything else as a name, a multiply
// sign and the count. The colour tag is opened here but not closed: contentsRuns closes it after
// adding the separator.
std::string run(const RewardRecord& record) {
    const std::string count = std::to_string(record.count.value_or(0));
    const bool currency = record.rewardType == RewardType::Gold || record.rewardType == RewardType::Gems ||
                          record.rewardType == 9;
    std::string text;
    if (currency) {
        text = count + record.title;
    } else if (record.rewardType == RewardType::Blueprint) {
        // A blueprint's record names the paper, so its caption takes two lookups: the paper gives
        // the ship, and the ship gives its type.
        const std::string ship =
            engine::valueText(engine::member(paperCfg::get(record.rewardId.value_or("")), "tankId"));
        const std::string type = engine::valueText(engine::member(tankCfg::get(ship), "tankType"));
        text = getlocal("tank" + ship) + getlocal("tank_type_" + type) + getlocal("paper") +
               getlocal("symbol_Multiply") + count;
    } else {
        text = record.title + getlocal("symbol_Multiply") + count;
    }
    // Only the caption is escaped, so that brackets in it are not read as markup while the colour
    // tag still is.
    return "[color=" + getQualityColor0x(currency ? kCurrencyQuality : record.quality) + "]" +
           escapeRichText(text);
}

}  // namespace

std::string VipPrivilegeCellUi::contentsRuns(const std::string& contents) {
    const RewardList records = parseReward(contents);
    std::string runs;
    for (std::size_t i = 0; i < records.size(); ++i) {
        runs += run(records[i]);
        // The separator goes inside the run, before the closing tag, so it takes the colour of the
        // item it follows. The last item gets none.
        if (i + 1 < records.size()) runs += getlocal("symbol_Backslash");
        runs += "[/color]";
    }
    return runs;
}

VipPrivilegeCellUi::VipPrivilegeCellUi(long long vipId)
    : BaseListViewCellUi(uiPath("active", "VipPrivilegeCellUi")), vipId_(vipId) {
    FLEET_HANDLERS(VipPrivilegeCellUi, buyButtonClick);
    setName("privilege " + std::to_string(vipId));
}

void VipPrivilegeCellUi::bindLocalString() {
    setLocalStringForLabel("giftsNameLabel", "vip_GiftsName");
    setLocalStringForLabel("priceTitleLabel", "vip_PriceCur");
    setLocalStringForLabel("priceOldTitleLabel", "vip_PriceOld");
    // Sets goodsId_, on which the purchase check in fastTick depends. The button starts out as
    // buyable and fastTick corrects it if the gift is already bought.
    setShowUI(vipId_);
    setButtonState(true);
}

void VipPrivilegeCellUi::setShowUI(long long vipId) {
    vipId_ = vipId;
    goodsId_ = vipGift::goodsOf(vipId);
    const nlohmann::json& goods = shopCfg::get(goodsId_);
    const std::string picture = "ccs/UiImages/charge/vip" + std::to_string(vipId) + ".png";
    // The layout's node may be an image view or a sprite, and each has its own loading call.
    if (auto* image = dynamic_cast<engine::ImageView*>(findField("giftsNameImage")))
        loadTextureForImage(image, picture);
    else if (auto* sprite = dynamic_cast<engine::Sprite*>(findField("giftsNameImage")))
        loadTextureForSprite(sprite, picture);
    const double price = engine::numberOr(engine::member(goods, "saleValue"), 0);
    const double former = engine::numberOr(engine::member(goods, "originalsale"), 0);
    setStringForLabel("priceLabel", engine::numberText(price));
    setStringForLabel("priceOldLabel", engine::numberText(former));

    auto* line = field("discountLineImage");
    auto* oldTitle = field("priceOldTitleLabel");
    auto* oldPrice = field("priceOldLabel");
    auto* oldImage = field("priceOldImage");
    // The width test also protects the division below.
    if (line && oldTitle && oldPrice && oldImage && line->contentSize().width > 0) {
        const double width = widthOf(oldTitle) + widthOf(oldPrice) + kStrikeExtra;
        line->setScaleX(width / line->contentSize().width);
        // The line spans the title and the price together, so its centre moves by half the
        // difference of their widths. With a title 60 wide and a price 40 wide it lies 10 to the
        // left of the old price's image.
        line->setPosition(oldImage->position().x + (widthOf(oldPrice) - widthOf(oldTitle)) / 2,
                          line->position().y);
    }

    auto* info = field<engine::Label>("vipInfoLabel");
    if (!info) return;
    // The label is filled only to be measured: its size with this text becomes the box of the rich
    // text, and then it is hidden.
    info->setString(getlocal("item_desc_" + goodsId_, {former}));
    const engine::Size box = info->contentSize();
    info->setVisible(false);
    setShown(findField("giftsInfoLabel"), false);

    const std::string contents = engine::valueText(engine::member(itemCfg::get(goodsId_), "randomId"));
    const std::string text = getlocal("vip_info2", {vipId, contentsRuns(contents)});
    // Takes away the line of an earlier call, so showing another level does not stack two texts.
    if (contents_) contents_->removeFromParent();
    contents_ =
        RichTextNode::create(box, text, kStarIcon, kContentsFontSize, kContentsLineSize - kContentsFontSize);
    contents_->setName("contentsLine");
    // The label's position is in its parent's space, but the new line becomes a child of this row,
    // so the point goes through world space into the row's own.
    const engine::Vec2 at = info->parent()
                                ? convertToNodeSpace(info->parent()->convertToWorldSpace(info->position()))
                                : info->position();
    // Lowered by the text's own height: with the label at y 120 and a text 50 high, the line is
    // placed at 70.
    contents_->setPosition(at.x, at.y - contents_->pHeight());
    addChild(contents_);
}

void VipPrivilegeCellUi::setButtonState(bool state) {
    setButtonDisable(field<engine::Button>("buyButton"), !state);
    setLocalStringForButton("buyButton", state ? "buy" : "alreadyBuy");
}

void VipPrivilegeCellUi::fastTick(double) {
    const bool bought = vipGift::isBought(goodsId_);
    if (onValueChange("bought", bought)) setButtonState(!bought);
    // The dot needs both the level and an unbought gift: for level 3 it shows to a player of VIP 5
    // but not to one of VIP 2. The button's state depends on the purchase alone.
    const bool dot = vipId_ <= Player::instance().vip() && !bought;
    if (onValueChange("dot", dot)) setShown(findField("tipBuyImgage"), dot);
}

// Changes nothing in the row itself: fastTick switches the button and the dot once the gift counts
// as bought.
void VipPrivilegeCellUi::buyButtonClick() {
    vipGift::buy(requests(), goodsId_);
}
