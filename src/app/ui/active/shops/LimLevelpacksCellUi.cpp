/*
 * Shows one level-bound gift pack and sells it once for gems. The pack is chosen by rewardID_, and
 * a tick redraws the contents just when that id differs from the one last drawn. The same tick
 * sets the buy button from the player's level and the bought mark in the activity state. A click
 * repeats these tests, adds one for gems, explains a refusal with a tip, and otherwise sends the
 * purchase.
 */
#include "app/ui/active/shops/LimLevelpacksCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/activelimlevelcfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LimLevelpacksCellUi);

namespace {

// A field that yields no number counts as 0, so a pack without a "level" sets no level limit.
double packNumber(const nlohmann::json& pack, const char* field) {
    return engine::numberOrTextOf(engine::member(pack, field)).value_or(0);
}

}  // namespace

std::string LimLevelpacksCellUi::filePath() {
    return uiPath("active", "LimLevelpacksCellUi");
}

LimLevelpacksCellUi::LimLevelpacksCellUi()
    : BaseListViewCellUi(filePath()), limitedNumber_(activelimlevelcfg::packCount()) {
    FLEET_HANDLERS(LimLevelpacksCellUi, purchaseButtonClick);
}

bool LimLevelpacksCellUi::isBought(const nlohmann::json& state, long long id) {
    // A pack counts as bought just when its entry reads "1"; a missing entry means it is still for
    // sale.
    return engine::valueText(engine::member(engine::member(state, "buy"), std::to_string(id))) == "1";
}

const nlohmann::json& LimLevelpacksCellUi::pack() const {
    return engine::member(activelimlevelcfg::packs(), std::to_string(rewardID_));
}

void LimLevelpacksCellUi::bindLocalString() {
    setLocalStringForLabel("presentPriceTitle", "shop_nowprice");
    setLocalStringForLabel("originalPriceTitle", "vip_PriceOld");
    setLocalStringForButton("purchaseButton", "buy");
}

void LimLevelpacksCellUi::drawPack() {
    const nlohmann::json& shown = pack();
    // All slots are emptied first, because the cell can change packs and the new one may have
    // fewer rewards than the last.
    for (int slot = 1; slot <= kRewardSlots; ++slot)
        if (auto* panel = field("commonItemCell" + std::to_string(slot) + "Panel"))
            panel->removeAllChildren();
    const std::string gift = engine::textOr(engine::member(shown, "gift"));
    std::size_t start = 0;
    // Cuts the gift text at each bar and fills the slots in order: "a|b" puts "a" in slot 1 and
    // "b" in slot 2 and leaves the rest empty. Rewards beyond kRewardSlots are not shown.
    for (int slot = 1; slot <= kRewardSlots && !gift.empty() && start <= gift.size(); ++slot) {
        const std::size_t bar = gift.find('|', start);
        const std::string item =
            gift.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // If a panel is missing, its reward is skipped but the text still moves on, so later
        // rewards keep their own slots.
        if (auto* panel = field("commonItemCell" + std::to_string(slot) + "Panel"))
            panel->addChild(BaseUi::make<CommonItemCellUi>(item, std::nullopt, std::nullopt, true));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }

    const std::string titleText = getlocal("limit_Grade_level", {engine::member(shown, "level")});
    setStringForLabel("levelPackTitle", titleText);
    auto* label = field("levelPackTitle");
    auto* tab = field("levelPackTitleImage");
    // The rich title is rebuilt just when its text differs from the one last drawn. The old node
    // is removed first, or the two would overlap.
    if (label && tab && titleText != drawnTitle_ && !titleText.empty() && titleText != " ") {
        if (title_) title_->removeFromParent();
        title_ = RichTextNode::create(label->contentSize(), titleText, "", kTitleFontSize);
        title_->setName("levelPackTitleRich");
        title_->setAnchorPoint({0.17, 0.5});
        title_->setPosition(tab->contentSize().width / 2, label->position().y);
        tab->addChild(title_);
        // The plain label is hidden but stays in place, because its size and height position are
        // used again for the next title.
        label->setVisible(false);
        drawnTitle_ = titleText;
    }

    setStringForLabel("originalPriceNum", engine::valueText(engine::member(shown, "price")));
    setStringForLabel("presentPriceNum", engine::valueText(engine::member(shown, "discount")));
    auto* bar = field("redBarSprite");
    auto* oldPrice = field("originalPriceNum");
    // The bar is stretched to the old price's width plus kStrikeOverhang, so the price text must
    // be set before this. The width test guards the division.
    if (bar && oldPrice && bar->contentSize().width > 0)
        bar->setScaleX((oldPrice->contentSize().width + kStrikeOverhang) / bar->contentSize().width);
}

void LimLevelpacksCellUi::fastTick(double) {
    // Ids run from 1 to the pack count, and with any other id the cell neither draws nor touches
    // the button.
    if (rewardID_ < 1 || rewardID_ > limitedNumber_) return;
    // Drawing comes before the state test below, so the pack's contents appear even while the
    // activity has no state yet.
    if (rewardID_ != drawnID_) {
        drawnID_ = rewardID_;
        drawPack();
    }
    const nlohmann::json& state = Activity::instance().getLimlevel();
    if (state.is_null()) return;
    auto* button = field<engine::Button>("purchaseButton");
    if (!button) return;
    // The level is tested first. For a level 20 pack, a player at 19 sees a disabled "buy", while
    // at 20 the bought mark decides between the disabled "already bought" text and an enabled
    // button.
    if (Player::instance().level() < packNumber(pack(), "level")) {
        setButtonDisable(button, true);
        setLocalStringForButton("purchaseButton", "buy");
    } else if (isBought(state, rewardID_)) {
        setButtonDisable(button, true);
        setLocalStringForButton("purchaseButton", "limlevel_Already_buy");
    } else {
        setButtonDisable(button, false);
        setLocalStringForButton("purchaseButton", "buy");
    }
}

void LimLevelpacksCellUi::purchaseButtonClick() {
    if (rewardID_ < 1 || rewardID_ > limitedNumber_) return;
    // The button shows the situation at the last tick, so the click tests it again. The order
    // picks the tip when several reasons apply: level, then gems, then already bought.
    if (Player::instance().level() < packNumber(pack(), "level")) {
        CommonDialogTool::tips(getlocal("limlevel_Insufficient_grade"));
        return;
    }
    // "discount" is the price to pay, not a percentage: at 100, a player with 99 gems is refused
    // and one with 100 goes on.
    if (Player::instance().gem() < packNumber(pack(), "discount")) {
        CommonDialogTool::tips(getlocal("limlevel_Diamond_problem"));
        return;
    }
    if (isBought(Activity::instance().getLimlevel(), rewardID_)) {
        CommonDialogTool::tips(getlocal("limlevel_Already_buy"));
        return;
    }
    // The reply handler captures nothing from the cell, so it can run after the cell is gone. It
    // just picks the tip; the button changes when a later tick finds the pack marked as bought.
    requests().getLimLevelPacks(rewardID_, [](const engine::Reply& reply) {
        CommonDialogTool::tips(getlocal(base().checkServerData(reply).first ? "limlevel_Purchase_success"
                                                                            : "limlevel_Purchase_failure"));
    });
}
