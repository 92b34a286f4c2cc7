/*
 * Feeds a MedalRows list with a function that asks the model for its sorted ids, attaches it once
 * and refreshes it on every tick.
 */
#include "app/ui/medal/MedalUi.h"

#include "app/models/Medal.h"

REGISTER_CLASS(BaseUi, MedalUi);

MedalUi::MedalUi()
    : BaseUi(uiPath("medal", "MedalUi")),
      rows_(
          *this, MedalCellUi::kMedal, [] { return Medal::instance().getSortedMedalKeys(); }, true) {}

void MedalUi::bindUiNode() {
    rows_.attach(field("listViewPanel"));
}

void MedalUi::fastTick(double) {
    rows_.refresh();
}
