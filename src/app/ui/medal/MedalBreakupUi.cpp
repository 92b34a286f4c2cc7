/*
 * Keeps a set of ticked medal ids beside the list rows and sends the ticked ones to be broken up.
 * Ticks from the cells and from the selection button both go through setTicked, which keeps the
 * set, the cell and the button's caption in step. fastTick refreshes the rows, and the callbacks
 * set in bindUiNode tie the set to them.
 */
#include "app/ui/medal/MedalBreakupUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/models/Medal.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/medal/MedalText.h"

REGISTER_CLASS(BaseUi, MedalBreakupUi);

MedalBreakupUi::MedalBreakupUi()
    : BaseUi(uiPath("medal", "MedalBreakupUi")),
      rows_(*this, MedalCellUi::kBreakup, [] { return Medal::instance().getMedalsForBreakUp(); }) {
    FLEET_HANDLERS(MedalBreakupUi, selectBtnClick, breakUpBtnClick);
}

void MedalBreakupUi::bindUiNode() {
    MedalCellUi::Callbacks callbacks;
    callbacks.tick = guarded([this](const std::string& medalId, bool ticked) { setTicked(medalId, ticked); });
    rows_.setCallbacks(std::move(callbacks));
    // A newly made cell takes its tick from the set, since the set and not the cell holds the
    // selection.
    rows_.setCellMade([this](MedalCellUi& cell) { cell.setTicked(selection_.count(cell.medalId()) > 0); });
    rows_.setReloaded([this] {
        const std::vector<std::string>& listed = rows_.shownIds();
        // Drops ids the new list lacks: with A and C ticked and a list of A and B, only A stays
        // ticked.
        std::erase_if(selection_, [&listed](const std::string& id) {
            return std::find(listed.begin(), listed.end(), id) == listed.end();
        });
    });
    rows_.attach(field("listViewPanel"));
}

void MedalBreakupUi::bindLocalString() {
    setLocalStringForButton("breakUpBtn", "medal_breakup");
    drawSelectButton();
}

std::vector<std::string> MedalBreakupUi::selectedIds() const {
    std::vector<std::string> ids;
    // Walking the rows gives list order; the set alone would give the ids sorted as strings.
    for (const std::string& id : rows_.shownIds())
        if (selection_.count(id)) ids.push_back(id);
    return ids;
}

bool MedalBreakupUi::allTicked() const {
    // Without the first check an empty list would count as all ticked, 0 being equal to 0.
    return !rows_.shownIds().empty() && selectedIds().size() == rows_.shownIds().size();
}

void MedalBreakupUi::drawSelectButton() {
    setLocalStringForButton("selectBtn", allTicked() ? "medal_select_clear" : "medal_select_all");
}

void MedalBreakupUi::setTicked(const std::string& medalId, bool ticked) {
    const std::vector<std::string>& listed = rows_.shownIds();
    if (std::find(listed.begin(), listed.end(), medalId) == listed.end()) return;
    if (ticked)
        selection_.insert(medalId);
    else
        selection_.erase(medalId);
    // A listed medal may have no cell at the moment; the set still keeps its tick.
    if (auto* cell = rows_.cellOf(medalId)) cell->setTicked(ticked);
    drawSelectButton();
}

void MedalBreakupUi::selectBtnClick() {
    // Decided once before the loop, because each setTicked call can change the answer. With 2 of 5
    // ticked all 5 become ticked; with 5 of 5 all are cleared.
    const bool tick = !allTicked();
    for (const std::string& id : std::vector<std::string>(rows_.shownIds()))
        setTicked(id, tick);
}

void MedalBreakupUi::breakUpBtnClick() {
    const std::vector<std::string> marked = selectedIds();
    if (marked.empty()) {
        CommonDialogTool::tips(getlocal("medal_select_none"));
        return;
    }
    const std::string preview = Medal::instance().getPartsBreakItems(marked, 0);
    // The marked ids are captured by value, so the request and the clean-up use exactly the medals
    // the preview was made for, even if the ticks change meanwhile.
    auto send = guarded([this, marked] {
        requests().medalBreakup(nlohmann::json(marked), onSuccess([this, marked](const nlohmann::json&) {
                                    for (const std::string& id : marked)
                                        selection_.erase(id);
                                    rows_.refresh();
                                    drawSelectButton();
                                    CommonDialogTool::tips(getlocal("medal_breakup_success"));
                                }));
    });
    MedalText::confirm("medal_breakup_will_get", preview, "medal_breakup", send);
}

void MedalBreakupUi::fastTick(double) {
    rows_.refresh();
}
