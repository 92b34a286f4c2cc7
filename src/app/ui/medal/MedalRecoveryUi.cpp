/*
 * Lets the player pick several medals and restores them in one request. The set of chosen ids is
 * the source for the frames, the count, the price and the medal in the attribute panel; toggle and
 * fill both change it and then call drawCount. The restore itself goes through MedalRestoreUi's
 * static function. The grid is filled again only when a new model order also changes the
 * candidates, and choices that are still candidates survive that.
 */
#include "app/ui/medal/MedalRecoveryUi.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/models/Medal.h"
#include "app/ui/medal/MedalDetailUi.h"
#include "app/ui/medal/MedalRestoreUi.h"
#include "app/ui/medal/MedalText.h"
#include "engine/core/Lifetime.h"

REGISTER_CLASS(BaseUi, MedalRecoveryUi);

MedalRecoveryUi::MedalRecoveryUi()
    : BaseUi(uiPath("medal", "MedalRecoveryUi")),
      grid_(*this, [this](const std::string& id) { toggle(id); }) {
    FLEET_HANDLERS(MedalRecoveryUi, breakupButtonClick);
}

void MedalRecoveryUi::bindUiNode() {
    grid_.attach(field("listViewPanel"));
    fill();
}

void MedalRecoveryUi::bindLocalString() {
    setLocalStringForLabel("numTitlelabel", "medal_recovery_count");
    setLocalStringForButton("breakupButton", "medal_recovery");
}

void MedalRecoveryUi::fill() {
    shownGeneration_ = Medal::instance().getSortGeneration();
    const std::vector<std::string>& candidates = Medal::instance().getMedalsForRecovery();
    // A medal that is no longer a candidate must leave the choice, or it would still be counted
    // and priced without an icon to drop it by.
    std::erase_if(chosen_, [&candidates](const std::string& id) {
        return std::find(candidates.begin(), candidates.end(), id) == candidates.end();
    });
    // The grid still shows the old ids here, so the replacement comes from the set itself: the
    // greatest id in string order, where "9" stands after "10". An empty choice gives an empty id,
    // which hides the attribute panel.
    if (!chosen_.count(lastChosen_)) lastChosen_ = chosen_.empty() ? std::string() : *chosen_.rbegin();
    grid_.show(candidates, chosen_);
    drawCount();
}

std::vector<std::string> MedalRecoveryUi::chosenIds() const {
    std::vector<std::string> ids;
    for (const std::string& id : grid_.shownIds())
        if (chosen_.count(id)) ids.push_back(id);
    return ids;
}

void MedalRecoveryUi::toggle(const std::string& medalId) {
    const bool choose = !chosen_.count(medalId);
    if (choose) {
        chosen_.insert(medalId);
        lastChosen_ = medalId;
    } else {
        chosen_.erase(medalId);
        // The medal is already erased, so chosenIds no longer holds it and the panel moves to the
        // last remaining choice in grid order.
        if (lastChosen_ == medalId) lastChosen_ = chosenIds().empty() ? std::string() : chosenIds().back();
    }
    grid_.setChosen(medalId, choose);
    drawCount();
}

void MedalRecoveryUi::drawCount() {
    const auto count = static_cast<long long>(chosen_.size());
    setStringForLabel("numLabel", std::to_string(count));
    // The price grows with the count: at 50 gems a medal, three chosen show 150.
    setStringForLabel("diamondLabel", std::to_string(MedalText::restorePrice() * count));
    auto* detail = dynamic_cast<MedalDetailUi*>(findField("medalDetailUi"));
    if (detail) detail->setMedalId(lastChosen_);
    if (detail) detail->setVisible(!lastChosen_.empty());
}

void MedalRecoveryUi::breakupButtonClick() {
    MedalRestoreUi::restoreMedals(*this, chosenIds());
}

void MedalRecoveryUi::fastTick(double) {
    if (Medal::instance().getSortGeneration() == shownGeneration_) return;
    // The generation is noted even if the candidates turn out equal, so the lists are compared
    // once per new order and not every frame.
    shownGeneration_ = Medal::instance().getSortGeneration();
    if (Medal::instance().getMedalsForRecovery() != grid_.shownIds()) fill();
}
