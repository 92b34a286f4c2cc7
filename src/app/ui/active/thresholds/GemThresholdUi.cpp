/*
 * Runs a gem-total page from a rule of field names, text keys and switches, so that a subclass
 * adds little more than its rows. Binding fills the fixed texts and creates an empty list;
 * fastTick() then watches the configuration and the claims, fills the list through buildList() and
 * refreshes the header and the total. The rows are made by the subclass's makeRow() and read their
 * own state.
 */
#include "app/ui/active/thresholds/GemThresholdUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

GemThresholdUi::GemThresholdUi(std::string layout, Rule rule)
    : BaseUi(std::move(layout)), rule_(std::move(rule)) {
    // The handler is set only for pages whose rule has the recharge button.
    if (rule_.goToRecharge) setHandler("chargeButtonClick", &GemThresholdUi::chargeButtonClick);
}

void GemThresholdUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel(rule_.totalTitleField, rule_.totalTitle);
    if (rule_.goToRecharge) setLocalStringForButton("chargeButton", "GrowthPlanGoToChage");
    if (!rule_.hintField.empty()) setLocalStringForLabel(rule_.hintField, rule_.hint);
}

void GemThresholdUi::bindUiNode() {
    if (rule_.richDescription) {
        if (auto* label = field<engine::Label>("activityDescLabel"))
            activityPage::richTextInPlaceOf(*this, "activityDescLabel", rule_.description,
                                            label->contentSize(), label->fontSize());
    } else {
        setLocalStringForLabel("activityDescLabel", rule_.description);
    }
    // The title becomes a sibling of the plate at the plate's position, so a plate without a
    // parent cannot carry one.
    if (auto* plate = field(rule_.titlePlate); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), rule_.title);
    if (auto* panel = field("Listview")) {
        // The slot size comes from the row class's layout, before any row exists.
        const engine::Size row = BaseUi::getStaticSize(rule_.rowClass, uiPath("active", rule_.rowClass));
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
}

void GemThresholdUi::buildList() {
    if (!list_) return;
    // The ids are taken afresh on each build, so rows added to or dropped from the configuration
    // follow.
    rowKeys_ = activityPage::sortedMarks(ActivityCfg::instance().getCfgByKey(rule_.activityKey));
    list_->clear();
    // The cell's maker runs later than this loop, so it holds its own copy of the key; rowKeys_
    // may have been replaced by then.
    for (const std::string& key : rowKeys_)
        list_->addCell(guarded([this, key]() -> std::shared_ptr<engine::Node> { return makeRow(key); }));
}

void GemThresholdUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(rule_.activityKey);
    if (!state.is_object()) return;
    const nlohmann::json& config = ActivityCfg::instance().getCfgByKey(rule_.activityKey);
    // Built on the first frame with a configuration (one may come after the page), again whenever a row
    // is claimed; each row applies its own state.
    const bool configChanged = config.is_object() && onValueChange("config", config);
    // Both checks run before they are combined. Inside one short-circuited condition, a frame in
    // which the configuration and the claims both changed would record only the first, and the
    // next frame would build the list a second time.
    const bool claimsChanged = onValueChange("acccRewardNum", engine::member(state, "hadget").size());
    if (config.is_object() && (configChanged || claimsChanged)) buildList();
    activityPage::refreshHeader(*this, state, rule_.redLastDay);
    // A missing total is shown as 0.
    setStringForLabel(
        rule_.totalLabel,
        engine::numberText(engine::numberOrTextOf(engine::member(state, rule_.totalField)).value_or(0)));
}

void GemThresholdUi::chargeButtonClick() {
    activityPage::openRecharge();
}
