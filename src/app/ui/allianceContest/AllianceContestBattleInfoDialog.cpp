/*
 * Shows the battle info reply it was given as a single cell in a list and closes itself when the
 * contest model reports the end of the battle. The reply goes unchanged to the cell, which also
 * receives a weak pointer to the dialog. The end is noticed by polling a flag in `fastTick`.
 */
#include "app/ui/allianceContest/AllianceContestBattleInfoDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/AllianceContest.h"
#include "app/network/GameRequests.h"
#include "app/ui/allianceContest/AllianceContestBattleInfoUI.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AllianceContestBattleInfoDialog, nlohmann::json);
// The reply is fetched and kept first, and `make` then builds the dialog from the kept one, since
// the constructor needs it.
static const DevOpener devOpener{
    "AllianceContestBattleInfoDialog",
    {.request = DevOpener::keepingReply(
         [](engine::ReplyCallback done) { GameRequests::unguarded().GetAbattleinfo(std::move(done)); }),
     .make = [](const nlohmann::json&) {
         return BaseUi::make<AllianceContestBattleInfoDialog>(DevOpener::keptReply());
     }}};

AllianceContestBattleInfoDialog::AllianceContestBattleInfoDialog(nlohmann::json reply)
    : BaseDialog(uiPath("allianceContest", "AllianceContestBattleInfoDialog")), reply_(std::move(reply)) {
    FLEET_HANDLERS(AllianceContestBattleInfoDialog, CloseButtonClick);
}

void AllianceContestBattleInfoDialog::init() {
    BaseDialog::init();
    auto* panel = field("contentPanel");
    if (!panel) return;
    const engine::Size cell = BaseUi::getStaticSize("AllianceContestBattleInfoUI",
                                                    uiPath("allianceContest", "AllianceContestBattleInfoUI"));
    auto list = ListView::create(*panel, cell.width, cell.height, 1);
    // `shared_from_this` works only once a shared pointer owns the dialog, so this belongs in
    // `init` and not in the constructor. The pointer is weak so that the cell cannot keep its own
    // dialog alive.
    std::weak_ptr<BaseDialog> self = std::static_pointer_cast<BaseDialog>(shared_from_this());
    list->addCell(
        std::static_pointer_cast<engine::Node>(BaseUi::make<AllianceContestBattleInfoUI>(reply_, self)));
}

void AllianceContestBattleInfoDialog::bindLocalString() {
    setLocalStringForLabel("TitleText", "longMarch_AllianceContest");
}

void AllianceContestBattleInfoDialog::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    AllianceContest& contest = AllianceContest::instance();
    if (!contest.getbattleEnd()) return;
    // The flag lives in the shared model, so it is cleared before closing; left set, it would
    // close the next dialog of this class on its first tick.
    contest.setbattleEnd(false);
    close();
}
