/*
 * Fixes the sequence that threshold pages share and asks subclasses for what differs: the
 * thresholds, the row size, the rows and, if they wish, the header. Binding collects the keys and
 * creates an empty list, and the frame tick fills it once the activity has a state.
 */
#include "app/ui/active/milestones/ThresholdPageUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/core/JsonRead.h"

ThresholdPageUi::ThresholdPageUi(const std::string& className, std::string key)
    : BaseUi(uiPath("active", className)), key_(std::move(key)) {}

void ThresholdPageUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    // Not each layout has this label, so it is looked for first.
    if (findField("timelimitLable")) setLocalStringForLabel("timelimitLable", "everychargetips");
}

// The keys are collected once here, and later rebuilds go through the same keys. The header comes
// last, so an override of `placeHeader` finds keys and list ready.
void ThresholdPageUi::bindUiNode() {
    keys_ = activityPage::stepKeys(thresholds());
    if (auto* panel = field("Listview")) {
        const engine::Size cell = rowSize();
        listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
    placeHeader();
}

void ThresholdPageUi::placeHeader() {
    activityPage::placeHeaderByGameCfg(*this, {.countdown = "", .window = "titleBg1", .content = "titleBg2"});
}

// Does nothing without a list, so a subclass may call it after binding whatever its layout holds.
// Each builder keeps its own copy of the key and the callback, since a row may be made after the
// loop is over.
void ThresholdPageUi::fillList() {
    if (!listView_) return;
    listView_->clear();
    const RowCallback back = guarded([this](const std::string& key) { onTouchBack(key); });
    for (const std::string& key : keys_)
        listView_->addCell(
            [this, key, back]() -> std::shared_ptr<engine::Node> { return makeRow(key, back); });
}

// Without a state object both the list and the header stay as they are.
void ThresholdPageUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(key_);
    if (!state.is_object()) return;
    if (activityPage::claimedCountMoved(engine::member(state, "hadget"), claimedSeen_)) fillList();
    activityPage::refreshHeader(*this, state, true);
}
