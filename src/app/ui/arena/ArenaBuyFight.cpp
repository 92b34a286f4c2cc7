/*
 * Keeps one count, which the step buttons' handlers change and each tick writes to its label, so
 * no handler touches the label itself. Confirm passes the count as it stands at that moment to the
 * purchase request.
 */
#include "app/ui/arena/ArenaBuyFight.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ArenaBuyFight);

ArenaBuyFight::ArenaBuyFight() : BaseDialog(uiPath("arena", "ArenaBuyFight")) {
    FLEET_HANDLERS(ArenaBuyFight, jianYiButtonClick, jiaYiButtonClick, jiaShiButtonClick, okButtonClick,
                   cancelButtonClick);
}

void ArenaBuyFight::bindLocalString() {
    setStringForLabel("buyArenaFightText", getlocal("arena_buyArenaFight"));
    setStringForLabel("buyArenaFight2Text", getlocal("arena_buyArenaFight2"));
    setStringForLabel("totalPriceText", getlocal("arena_totalPrice", {1}));
    setStringForLabel("todayCanBuyText", getlocal("arena_todayCanBuy", {1}));
    setStringForButton("cancelButton", getlocal("cancel"));
    setStringForButton("okButton", getlocal("confirm"));
}

void ArenaBuyFight::tick(double) {
    setStringForLabel("buyNumText", std::to_string(buyNum_));
}

void ArenaBuyFight::jianYiButtonClick() {
    // The test keeps the count at 1 or more: from 2 it goes to 1, and at 1 the tap changes
    // nothing, so confirm cannot send zero.
    if (buyNum_ > 1) --buyNum_;
}

void ArenaBuyFight::jiaYiButtonClick() {
    ++buyNum_;
}

void ArenaBuyFight::jiaShiButtonClick() {
    buyNum_ += 10;
}

// The callback captures nothing of the dialog, so it does not matter that close() runs before the
// reply.
void ArenaBuyFight::okButtonClick() {
    // The dialog goes at once; the reply only shows a refusal.
    GameRequests::unguarded().arenaBuyTicket(
        buyNum_, [](const engine::Reply& reply) { base().checkServerData(reply); });
    close();
}

void ArenaBuyFight::cancelButtonClick() {
    close();
}
