/*
 * Shows a three-line header, the player's points and a list of reward thresholds. bindLocalString
 * fills the fixed texts, including the points per fight from the configuration. bindUiNode reads
 * the threshold keys, creates the list without rows and places the header. From then on fastTick
 * drives the page: it has updateRewardUi fill the list when the claimed count has moved, then
 * refreshes the header and the points.
 */
#include "app/ui/active/VicgeneralUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/VicgeneralCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, VicgeneralUi);

VicgeneralUi::VicgeneralUi() : BaseUi(uiPath("active", "VicgeneralUi")) {
    FLEET_HANDLERS(VicgeneralUi, chargeButtonClick);
}

void VicgeneralUi::bindLocalString() {
    setLocalStringForLabel("activityDescLabel", "vicgeneralDes");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("chargenumtitle", "vicgeneralrank");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("nowrankTitle", "buypaperpoint");
    setLocalStringForLabel("timelimitLable", "everychargetips");
    setLocalStringForButton("chargeButton", "building_countryBattle");
    // These are the points a fight pays, a different table from the thresholds under "rewards".
    // With win 10 and lose 5 the text gets 10 and 5, in that order.
    const nlohmann::json& points = engine::member(ActivityCfg::instance().getCfgByKey(kKey), "points");
    setStringForLabel("chargenum", getlocal("vicgeneralcharge",
                                            {engine::member(points, "win"), engine::member(points, "lose")}));
}

void VicgeneralUi::bindUiNode() {
    // Number order, so that threshold 10 follows threshold 9.
    pSortLvRewardData_ =
        activityPage::stepKeys(engine::member(ActivityCfg::instance().getCfgByKey(kKey), "rewards"));
    if (auto* panel = field("Listview")) {
        const engine::Size cell = BaseUi::getStaticSize("VicgeneralCellUi", VicgeneralCellUi::filePath());
        pLevelListView_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
    activityPage::placeHeaderByGameCfg(*this, {.countdown = "", .window = "titleBg1", .content = "titleBg2"});
    // Set after the header placement, so this anchor is the one that holds.
    if (auto* label = field("activityDescLabel")) label->setAnchorPoint({0, 0.75});
    // The third line: the points per fight below the description line.
    activityPage::placeThirdHeaderRow(*this, "chargenumtitle", "chargenum", "titleBg3");
}

void VicgeneralUi::updateRewardUi() {
    if (!pLevelListView_) return;
    // Clearing first keeps a refill from adding the same thresholds a second time.
    pLevelListView_->clear();
    for (const auto& key : pSortLvRewardData_)
        pLevelListView_->addCell(
            [key]() -> std::shared_ptr<engine::Node> { return BaseUi::make<VicgeneralCellUi>(key); });
}

void VicgeneralUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    // Without a state the page is left as it is: no rows are added and the points label keeps its
    // text.
    if (state.is_null()) return;
    // claimedSeen_ carries the last seen count from tick to tick, so the rows are not rebuilt on
    // each one.
    if (activityPage::claimedCountMoved(engine::member(state, "hadget"), claimedSeen_)) updateRewardUi();
    activityPage::refreshHeader(*this, state, true);
    setStringForLabel("nowranknum", engine::valueText(engine::member(state, "point")));
}

void VicgeneralUi::chargeButtonClick() {
    activityPage::openCountryBattle();
}
