/*
 * Fills one page of the part upgrade from the part's model record and its table row.
 * `loadPartInfo` reads everything again at each call, so calling it after an upgrade is enough to
 * bring the page up to date. The shared base draws what the part pages have in common; this class
 * adds the step to the next level and its price.
 */
#include "app/ui/camp/CampPartUpgradePageUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/config/gameConfig/partUpgradeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/PartRecords.h"
#include "app/models/Player.h"
#include "app/models/TankPart.h"
#include "app/ui/camp/CampGrowthPageOpener.h"
#include "app/ui/camp/CampPartText.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

REGISTER_CLASS(BaseUi, CampPartUpgradePageUi);
// A part the leader ship carries, as its growth dialog shows it.
static const DevOpener devOpener{"CampPartUpgradePageUi",
                                 growthPageOpener<CampPartUpgradePageUi>("partId", "9001")};

CampPartUpgradePageUi::CampPartUpgradePageUi()
    : CampPartPageUi(uiPath("camp", "CampPartUpgradePageUi"), "qualityBg1_2", "qualityBg1_3") {}

void CampPartUpgradePageUi::bindLocalString() {
    bindSharedTitles();
    setStringForLabel("levelTitleLabel", getlocal("level") + ":");
    setStringForLabel("levelTitle", getlocal("camp_lineup_change_level") + ":");
    setLocalStringForLabel("lableNeed", "camp_upgrade_tank_title");
    setStringForLabel("loadForTitleLabel", "");
}

// Both limits must be met, and a missing table value counts as not met. With a top player level of
// 80, a player at 79 still sees the next level even when the part stands at its cap.
bool CampPartUpgradePageUi::atMaximum(long long playerLevel, long long partLevel) {
    const auto top = engine::wholeOf(gameCfg::get("maxPlayerLevel"), "maxPlayerLevel");
    const auto cap = engine::wholeOf(engine::member(levelCfg::row(playerLevel), "partLv"), "partLv");
    return top && playerLevel >= *top && cap && partLevel >= *cap;
}

void CampPartUpgradePageUi::loadPartInfo() {
    const nlohmann::json& part = TankPart::instance().getPartByPartId(partId_);
    // An unknown part leaves the page as it was drawn before.
    if (!part.is_object()) return;
    const nlohmann::json& row = PartRecords::rowOf(part);
    const long long level = static_cast<long long>(PartRecords::level(part));
    const long long playerLevel = Player::instance().level();
    const bool top = atMaximum(playerLevel, level);

    drawPartInfo(part, row);
    setStringForLabel("levelTitleCount", "+" + engine::numberText(PartRecords::change(part)));
    setStringForLabel("levelLabel", std::to_string(level));
    setStringForLabel("levelNewLabel", top ? std::string("Max") : std::to_string(level + 1));
    // At the top there is no next level to point to, so the arrow goes and both "new" labels read
    // "Max".
    setShown(field("ArrowGreen"), !top);
    setStringForLabel("attri1NewLabel",
                      top ? std::string("Max") : "+" + std::to_string(CampPartText::gain(row)));
    follow("attri1Label", "ArrowGreen_Copy", "attri1NewLabel");
    setStringForLabel("attri2Label",
                      CampPartText::bonusText(row, static_cast<long long>(PartRecords::change(part))));

    // The price is looked up by the current level, the one being left, not by the level to be
    // reached.
    const auto gold = partUpgradeCfg::upgradeGold(static_cast<long long>(PartRecords::quality(part)),
                                                  static_cast<long long>(PartRecords::kind(part)), level);
    // A missing price is passed as null, which keeps it distinct from a price of 0: null empties
    // the cell, while 0 would still be drawn. A price of 500 gives the cell text "3_500_1". `gold`
    // is captured by reference, so the callback may run during this call but must not be kept for
    // later.
    onValueChange("needGold", gold ? nlohmann::json(*gold) : nlohmann::json(), [this, &gold] {
        if (gold)
            placeCostCell("cost1Node", "3_" + engine::numberText(*gold) + "_1");
        else if (auto* holder = field("cost1Node"))
            holder->removeAllChildren();
    });
}
