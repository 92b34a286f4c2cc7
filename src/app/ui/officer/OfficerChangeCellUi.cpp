/*
 * Draws one redeemable officer kind when the row is bound: officerKindRow supplies the head and
 * common texts, officerChargeCfg the price. A click sends the exchange request and passes the
 * reply to checkServerData, with no change to the row itself.
 */
#include "app/ui/officer/OfficerChangeCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/officerChargeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/officer/OfficerKindRow.h"
#include "engine/core/JsonRead.h"

OfficerChangeCellUi::OfficerChangeCellUi(std::string officerId)
    : BaseListViewCellUi(uiPath("officer", "OfficerChangeCellUi")), officerId_(std::move(officerId)) {
    FLEET_HANDLERS(OfficerChangeCellUi, changeButtonClick);
}

void OfficerChangeCellUi::bindUiNode() {
    officerKindRow::placeHead(*this, officerId_, 2);
    officerKindRow::fill(*this, officerId_);
    const auto& row = officerChargeCfg::get(officerId_);
    const long long currency = engine::wholeOr(engine::member(row, "type"), 0, "type");
    // Both labels get the same number and the currency only picks the panel: type 2 with num 300
    // writes 300 twice and shows piecePanel2. A missing type reads as 0 and hides both.
    for (int panel = 1; panel <= 2; ++panel) {
        setShown(field("piecePanel" + std::to_string(panel)), panel == currency);
        setStringForLabel("pieceNumLabel" + std::to_string(panel),
                          engine::numberText(engine::numberOr(engine::member(row, "num"), 0)));
    }
}

void OfficerChangeCellUi::bindLocalString() {
    setLocalStringForButton("changeButton", "officer_redeem");
}

void OfficerChangeCellUi::changeButtonClick() {
    requests().reqOfficerExchange(officerId_,
                                  [](const engine::Reply& reply) { base().checkServerData(reply); });
}
