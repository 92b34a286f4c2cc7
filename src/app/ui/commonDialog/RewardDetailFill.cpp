/*
 * Writes one reward into the labels and the icon cell of a panel. `fill` sets the name first,
 * prepares a general count line and description, lets the reward's kind replace one of them and
 * writes both at the end. A painting keeps both and instead fills a further label through
 * `showPaintedShip`, which measures the name label and so needs the name already in it.
 */
#include "app/ui/commonDialog/RewardDetailFill.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paintingCfg.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

void RewardDetailFill::fill(BaseUi& panel, const RewardRecord& reward) {
    if (auto* holder = panel.field("itemNode")) {
        // A panel whose layout nests the icon cell fills it; one with a plain place holds a new one.
        auto* icon = dynamic_cast<CommonItemCellIconUi*>(holder);
        // Declared outside the branch so that a newly made cell is held until its icon is filled;
        // `icon` is only a bare pointer to it.
        std::shared_ptr<CommonItemCellIconUi> made;
        if (!icon) {
            made = BaseUi::make<CommonItemCellIconUi>();
            icon = made.get();
            holder->addChild(made);
        }
        icon->setFromRewardData(reward);
        icon->itemSetNumVisable(false);
    }
    panel.setStringForLabel("rewardNamelab", reward.title);
    // A quality outside 1 to 6 leaves the label in the colour it already has.
    if (auto* name = panel.field<engine::Label>("rewardNamelab");
        name && reward.quality >= 1 && reward.quality <= 6) {
        const engine::Color3B colour = getQualityColor(reward.quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    // A reward without a count leaves the line empty after the colon.
    std::string count =
        getlocal("num") + ": " + (reward.count ? std::to_string(*reward.count) : std::string());
    std::string desc = reward.desc;
    switch (reward.rewardType) {
        case RewardType::Blueprint:
            desc = getlocal("tips_Tank_Font1", {reward.title});
            break;
        case RewardType::PartPiece:
            desc = getlocal("tips_Parts_Font2", {reward.title});
            break;
        case RewardType::Part:
            count = partAttributeLine(reward.rewardId.value_or(""));
            break;
        case RewardType::Painting:
            showPaintedShip(panel, reward.rewardId.value_or(""));
            break;
        default:
            break;
    }
    panel.setStringForLabel("rewardNumberlab", count);
    panel.setStringForLabel("rewardDescribelab", desc);
}

// A part missing from `partsCfg` is logged and gives an empty text, so `fill` blanks the count
// line instead of showing the general count.
std::string RewardDetailFill::partAttributeLine(const std::string& partId) {
    const auto& row = partsCfg::get(partId);
    if (!row.is_object()) {
        engine::log("RewardDetailFill: partsCfg has no part ", partId);
        return "";
    }
    // The base value is cut down to a whole number, so 12.9 reads as 12; a missing one reads as 0.
    const double value = std::floor(engine::numberOr(engine::member(row, "basicValue"), 0));
    return getlocal("tank_add_type_" + engine::valueText(engine::member(row, "remouldType"))) +
           getlocal("symbol_Colon") + engine::numberText(value);
}

void RewardDetailFill::showPaintedShip(BaseUi& panel, const std::string& paintingId) {
    const auto& row = paintingCfg::get(paintingId);
    auto* ship = panel.field<engine::Label>("tankNameLabel");
    auto* name = panel.field<engine::Label>("rewardNamelab");
    // This check and the next leave before the ship label is touched, so it keeps its text and
    // visibility when a label or the painting's row is missing.
    if (!ship || !name) return;
    if (!row.is_object()) {
        engine::log("RewardDetailFill: paintingCfg has no painting ", paintingId);
        return;
    }
    const std::string shipId = engine::valueText(engine::member(row, "equipfor"));
    ship->setString("(" + getlocal("tank" + shipId) + ")");
    const engine::Color3B colour = getQualityColor(static_cast<int>(tankCfg::quality(shipId).value_or(0)));
    ship->setTextColor({colour.r, colour.g, colour.b, 255});
    ship->setAnchorPoint({0, 0.5});
    // Starts the ship at the right edge of the name: a name at x 100, anchored at 0.5 and 80 wide,
    // ends at 140. The left anchor set above makes that x the start of the ship's text.
    ship->setPosition(name->position().x + (1 - name->anchorPoint().x) * name->contentSize().width,
                      name->position().y);
    ship->setVisible(true);
}
