/*
 * Draws one officer kind that can be composed from pieces and follows the number held. Binding
 * fills the fixed parts and runs the first tick; a click only sends the request, and the count and
 * button change once the model does.
 */
#include "app/ui/officer/OfficerComposeCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/officer/OfficerKindRow.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

OfficerComposeCellUi::OfficerComposeCellUi(std::string officerId)
    : BaseListViewCellUi(uiPath("officer", "OfficerComposeCellUi")), officerId_(std::move(officerId)) {
    FLEET_HANDLERS(OfficerComposeCellUi, composeButtonClick);
}

void OfficerComposeCellUi::bindUiNode() {
    officerKindRow::placeHead(*this, officerId_, 2);
    officerKindRow::fill(*this, officerId_);
    fastTick(0);
}

void OfficerComposeCellUi::bindLocalString() {
    setLocalStringForButton("composeButton", "officer_compose");
}

void OfficerComposeCellUi::fastTick(double) {
    const double held = officerText::piecesHeld(officerId_);
    // The needed number comes from the config table, so the held count alone is watched and the
    // rest is skipped while it stands still. Going from 49 to 50 with 50 needed rewrites the label
    // as 50/50 and asks composable again.
    if (!onValueChange("held", held)) return;
    const double need = engine::numberOr(engine::member(officerCfg::get(officerId_), "pieceNum"), 0);
    setStringForLabel("pieceNumLabel", engine::numberText(held) + "/" + engine::numberText(need));
    setButtonDisable(field<engine::Button>("composeButton"), !officerText::composable(officerId_));
}

void OfficerComposeCellUi::composeButtonClick() {
    requests().reqOfficerCompose(officerId_,
                                 [](const engine::Reply& reply) { base().checkServerData(reply); });
}
