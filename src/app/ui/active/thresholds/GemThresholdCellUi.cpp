/*
 * Draws one threshold row and keeps its claim button in step with the player's total. The button's
 * state is derived anew from the configured need, the running total and the claim marks each time
 * it is applied; none of these is cached as a value of the row. After the row is built, fastTick()
 * applies the state as often as the rule's Reapply says, and a click hands the subclass's
 * sendClaim() to the shared claim routine.
 */
#include "app/ui/active/thresholds/GemThresholdCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"

GemThresholdCellUi::GemThresholdCellUi(std::string layout, Rule rule, std::string key, Callback callback)
    : BaseListViewCellUi(std::move(layout)),
      rule_(std::move(rule)),
      key_(std::move(key)),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(GemThresholdCellUi, getButtonClick);
    setName("row " + key_);
}

const nlohmann::json& GemThresholdCellUi::row() const {
    return engine::member(ActivityCfg::instance().getCfgByKey(rule_.activityKey), key_);
}

// A missing or unreadable threshold counts as 0, as does a missing total in have().
double GemThresholdCellUi::need() const {
    return engine::numberOrTextOf(engine::member(row(), "gem")).value_or(0);
}

double GemThresholdCellUi::have() const {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(rule_.activityKey);
    return engine::numberOrTextOf(engine::member(state, rule_.totalField)).value_or(0);
}

activityPage::MarkState GemThresholdCellUi::markState() const {
    using activityPage::MarkState;
    // Equal is enough: with a need of 100, a total of 99 is not reached and 100 is. This test
    // comes before the claim mark, so a row above the total shows as not reached even if it is
    // marked as claimed.
    if (need() > have()) return MarkState::NotReached;
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(rule_.activityKey);
    return activityMarks::isClaimed(state, key_) ? MarkState::Claimed : MarkState::Claimable;
}

void GemThresholdCellUi::bindLocalString() {
    setLocalStringForButton("getButton", "GrowthPlanCellGet");
}

void GemThresholdCellUi::bindUiNode() {
    setLocalStringForLabel("acctitle1", rule_.lineTitle);
    setStringForLabel("acctitle2", engine::numberText(need()));
    setLocalStringForLabel("acctitle3", rule_.lineUnit);
    activityPage::labelsInARow(*this, {"acctitle1", "acctitle2", "acctitle3"}, kLineGap);
    if (auto* panel = field("rewardListView")) {
        const double height =
            BaseUi::getStaticSize("CommonItemCellUi", uiPath("commonDialog", "CommonItemCellUi")).height;
        activityPage::rewardStrip(*panel, engine::textOr(engine::member(row(), "gift"), ""),
                                  {kRewardSlotWidth, height}, true);
    }
    applyState();
}

void GemThresholdCellUi::applyState() {
    const activityPage::MarkState state = markState();
    // Only a claimable row with an enabled button is skipped; a disabled button falls through and
    // is enabled by showMarkButton().
    if (rule_.reapply == Reapply::EveryFrameEnabling && state == activityPage::MarkState::Claimable)
        if (auto* button = field<engine::Button>("getButton"); button && button->isEnabled()) return;
    activityPage::showMarkButton(*this, "getButton", state);
}

void GemThresholdCellUi::fastTick(double) {
    // Without a state the total would read as 0, so the row keeps its last look instead.
    if (!Activity::instance().getActivityDataByKey(rule_.activityKey).is_object()) return;
    if (rule_.reapply == Reapply::TotalChanges) {
        // A new claim mark with an unchanged total does not get here; the page and the dialog that
        // list such rows rebuild them when the number of claims changes.
        if (onValueChange("playerd", have())) applyState();
    } else {
        applyState();
    }
}

void GemThresholdCellUi::getButtonClick() {
    activityPage::claimRow(
        *this, "getButton", engine::textOr(engine::member(row(), "gift"), ""),
        [this](engine::ReplyCallback done) { sendClaim(std::move(done)); },
        [this] {
            // The callback is optional, and calling an empty std::function would throw.
            if (callback_) callback_(key_);
        });
}
