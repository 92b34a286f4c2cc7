/*
 * Lists the steps of the plan that are still to be claimed. Binding sorts all step keys once and
 * creates an empty list; the frame tick then fills it and rebuilds it when the number of claimed
 * steps has moved. A rebuild only filters the sorted keys, so the order stays the same. Each row
 * gets nothing but its key and reads its own state.
 */
#include "app/ui/active/milestones/SevenPlanUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/eventSevenCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/SevenPlanCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

REGISTER_CLASS(BaseUi, SevenPlanUi);

namespace {

// Skips the first character, so "s12" gives 12. A key with nothing after that character, or with
// no number there, gives 0 and sorts to the front.
long long stepNumber(const std::string& key) {
    if (key.size() < 2) return 0;
    return engine::wholeOrTextOf(nlohmann::json(key.substr(1)), "sevenplan step").value_or(0);
}

}  // namespace

SevenPlanUi::SevenPlanUi() : BaseUi(uiPath("active", "SevenPlanUi")) {}

// Entries that are not objects are left out. Sorting by number puts "s2" before "s10", which the
// text order of the JSON object would not; keys with equal numbers keep the object's order.
std::vector<std::string> SevenPlanUi::stepOrder(const nlohmann::json& rewards) {
    std::vector<std::string> keys;
    if (rewards.is_object())
        for (const auto& [key, step] : rewards.items())
            if (step.is_object()) keys.push_back(key);
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        return stepNumber(a) < stepNumber(b);
    });
    return keys;
}

void SevenPlanUi::bindLocalString() {
    setLocalStringForLabel("activityDescLabel", "activeSevenPlanDesc");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setStringForLabel("active_time", getlocal("days", {kDays}));
}

void SevenPlanUi::bindUiNode() {
    pSortLvRewardData_ = stepOrder(engine::member(eventSevenCfg::table().data(), "rewards"));
    if (auto* panel = field("ListView")) {
        const engine::Size cell = BaseUi::getStaticSize("SevenPlanCellUi", SevenPlanCellUi::filePath());
        pListView_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
    activityPage::placeHeaderByGameCfg(*this, {.countdown = "", .window = "titleBg1", .content = "titleBg2"});
}

// `listed_` and the list's cells are cleared and filled together, so an index means the same step
// in both. Without a "ListView" field there is no list and `listed_` stays empty.
void SevenPlanUi::updateRewardUi() {
    if (!pListView_) return;
    pListView_->clear();
    listed_.clear();
    const nlohmann::json& claimed = engine::member(Activity::instance().getSevenData(), "r");
    for (const auto& key : pSortLvRewardData_) {
        if (engine::numberOrTextOf(engine::member(claimed, key)) == 1.0) continue;
        listed_.push_back(key);
        // The key is captured by value because the cell may be built after this loop has ended.
        pListView_->addCell(
            [key]() -> std::shared_ptr<engine::Node> { return BaseUi::make<SevenPlanCellUi>(key); });
    }
}

// This is the only caller of `updateRewardUi`, so the first filling comes from here too. While
// there is no state the page stays without rows and its countdown is not touched.
void SevenPlanUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getSevenData();
    if (state.is_null()) return;
    if (activityPage::claimedCountMoved(engine::member(state, "r"), claimedSeen_)) updateRewardUi();
    activityPage::refreshCountdown(*this, state, true);
}
