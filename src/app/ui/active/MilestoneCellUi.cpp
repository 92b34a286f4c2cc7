/*
 * Runs a milestone row on the values its subclass supplies: texts and reward icons are laid out
 * once, then each frame the button follows markState(), and a tap sends the claim through the
 * subclass's send().
 */
#include "app/ui/active/MilestoneCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

MilestoneCellUi::MilestoneCellUi(std::string filePath, std::string key)
    : BaseListViewCellUi(std::move(filePath)), key_(std::move(key)) {
    setHandler("getButtonClick", &MilestoneCellUi::getButtonClick);
    setName("row " + key_);
}

// A `hadget` entry of 1 wins over any progress. Otherwise reaching the threshold is enough: with 5
// needed, 5 is claimable and 4 is not.
activityPage::MarkState MilestoneCellUi::markState() const {
    using activityPage::MarkState;
    if (engine::numberOrTextOr(engine::member(engine::member(state(), "hadget"), key_), 0) == 1)
        return MarkState::Claimed;
    return needed() <= progress() ? MarkState::Claimable : MarkState::NotReached;
}

void MilestoneCellUi::bindLocalString() {
    setLocalStringForButton("getButton", "GrowthPlanCellGet");
}

// The icons' stride is a quarter of the panel: at a width of 400 they start at 20, 120, 220 and
// 320.
void MilestoneCellUi::bindUiNode() {
    if (step().is_null()) return;
    initTexts();
    if (auto* panel = field("rewardListView"))
        activityPage::placeRewardIcons(*panel, rewards(), kIconsLeft,
                                       panel->contentSize().width / kIconsInPanel, kIconsTop);
    if (!state().is_null()) activityPage::showMarkButton(*this, "getButton", markState());
}

void MilestoneCellUi::fastTick(double) {
    if (state().is_null() || step().is_null()) return;
    refreshTexts();
    activityPage::showMarkButton(*this, "getButton", markState());
}

// The rewards are copied into the handler because the reply may come after the row is gone.
void MilestoneCellUi::getButtonClick() {
    if (step().is_null()) return;
    const std::string given = rewards();
    activityPage::claimMilestone(
        *this, "getButton", [given](const nlohmann::json&) { return given; },
        [this](engine::ReplyCallback done) { send(std::move(done)); }, leadsOn());
}
