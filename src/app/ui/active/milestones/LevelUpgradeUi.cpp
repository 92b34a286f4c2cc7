/*
 * Lists the level rewards still to be claimed and fits the list to the activity guide. A tick
 * rebuilds the keys and rows when the state's size changes, then lets followGuide react to the
 * rows that were made. makeRow reports to followGuide through two flags, one for the guided row
 * and one for normal rows, and each flag is used up once acted on.
 */
#include "app/ui/active/milestones/LevelUpgradeUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/eventLevelCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/Misc.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/LevelUpgradeCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, LevelUpgradeUi);

LevelUpgradeUi::LevelUpgradeUi() : BaseUi(uiPath("active", "LevelUpgradeUi")) {}

void LevelUpgradeUi::bindUiNode() {
    // The title goes into the plate's parent at the plate's own position, so a plate without a
    // parent gets none.
    if (auto* plate = field("Sprite6"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "activeLevelRewardTitle");
    if (getPlatLanguage() == "jp")
        loadTextureForSprite(field<engine::Sprite>("Sprite5"),
                             "languageRes/" + getPlatLanguage() + "/common/leaderHead_img_1.png");
    if (auto* panel = field("ListView")) {
        const engine::Size row = BaseUi::getStaticSize("LevelUpgradeCellUi", LevelUpgradeCellUi::filePath());
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
}

void LevelUpgradeUi::buildList() {
    keys_.clear();
    // Dropped before the rebuild, so the page does not keep a guided row of the old list alive.
    firstCell_.reset();
    if (list_) list_->clear();
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    // Only the boolean true counts as claimed; an absent entry or the number 1 keeps the level
    // listed.
    for (const std::string& key : eventLevelCfg::keysByLevel())
        if (engine::member(state, key) != true) keys_.push_back(key);
    if (!list_) return;
    for (const std::string& key : keys_)
        list_->addCell(guarded([this, key]() -> std::shared_ptr<engine::Node> { return makeRow(key); }));
}

std::shared_ptr<engine::Node> LevelUpgradeUi::makeRow(const std::string& key) {
    auto row = BaseUi::make<LevelUpgradeCellUi>(key, [](const std::string&) {});
    // The guided row is the first unclaimed one, and only if the guide stands at kGuide at the
    // moment the row is made.
    if (!keys_.empty() && key == keys_.front() && Misc::instance().getLeadData() == kGuide) {
        firstCell_ = row;
        guidedRowBuilt_ = true;
    } else {
        normalRowBuilt_ = true;
    }
    return row;
}

void LevelUpgradeUi::followGuide() {
    // Any step other than kNoGuide counts as pending, not just kGuide. If row 1 is built as guided
    // and row 2 as normal, the first branch locks the list once, and normalRowBuilt_ stays set
    // until the guide ends and the second branch unlocks it.
    const bool pending = Misc::instance().getLeadData() != kNoGuide;
    if (pending && guidedRowBuilt_) {
        if (list_) list_->setTouchEnabled(false);
        listViewGlobalTouchBegin = true;
        holdsTapFlag_ = true;
        guidedRowBuilt_ = false;
    } else if (!pending && normalRowBuilt_) {
        if (list_) list_->setTouchEnabled(true);
        listViewGlobalTouchBegin = false;
        holdsTapFlag_ = false;
        normalRowBuilt_ = false;
    }
}

void LevelUpgradeUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    // The size is compared, not the content: going from 3 to 4 entries rebuilds the list, a
    // changed value in an existing entry does not.
    if (state.is_object() && onValueChange("lvRewardNum", state.size())) buildList();
    // Runs after the rebuild, so rows made during it are taken into account in the same frame.
    followGuide();
}

void LevelUpgradeUi::onExit() {
    // The flag is shared, so it is cleared only if this page set it.
    if (holdsTapFlag_) listViewGlobalTouchBegin = false;
    holdsTapFlag_ = false;
    BaseUi::onExit();
}
