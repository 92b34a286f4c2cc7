/*
 * Lists the rivals who may hold one piece and starts robberies against them. init prepares the
 * frame and list, then fetch asks for rivals and showRivals rebuilds the rows from the reply;
 * changing rivals repeats that fetch. Each row gets actions leading back here: a single rob goes
 * to the attack controller, a ten-times rob to a request whose result opens the reward dialog. A
 * flag in Misc lets other code ask for this dialog to close, which fastTick picks up.
 */
#include "app/ui/robPiece/RobPieceRivalDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"
#include "app/dev/DevOpener.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/robPiece/RobPieceRivalCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/ListView.h"

REGISTER_CLASS(BaseUi, RobPieceRivalDialog, std::string);
static const DevOpener devOpener{"RobPieceRivalDialog",
                                 {.arguments = {{"pieceId", DevOpener::Kind::Text}}, .sample = "100701"}};

namespace {

// Declared ahead because the two functions call each other: a result offers a repeat, and a repeat
// shows a result.
void robTenTimes(const nlohmann::json& auid, const std::string& pieceId);

// The ten-times result in the reward dialog; its repeat robs the same rival again.
void showTenResult(const nlohmann::json& auid, const std::string& pieceId, const nlohmann::json& envelope) {
    const auto& data = engine::member(envelope, "data");
    const std::string rewards = engine::textOr(engine::member(data, "robrewards"), "");
    // Holds copies of the uid and piece id, so the repeat doesn't depend on the rival dialog or on
    // the reply that led here.
    CommonGetRewardDialog::Callback again = [auid, pieceId](CommonGetRewardDialog&) {
        robTenTimes(auid, pieceId);
    };
    auto dialog =
        BaseUi::make<CommonGetRewardDialog>(getlocal("robPiece_robTenTitle"), rewards, 2, again, envelope);
    dialog->show();
}

void robTenTimes(const nlohmann::json& auid, const std::string& pieceId) {
    // Sent unguarded and with values captured instead of a dialog pointer, because a repeat can be
    // started from the reward dialog after the rival list has gone.
    GameRequests::unguarded().getTenRobpieces(
        auid, pieceId, onSuccess([auid, pieceId](const nlohmann::json&, const nlohmann::json& envelope) {
            showTenResult(auid, pieceId, envelope);
        }));
}

}  // namespace

RobPieceRivalDialog::RobPieceRivalDialog(std::string pieceId)
    : BaseDialog(uiPath("robPiece", "RobPieceRivalDialog")), pieceId_(std::move(pieceId)) {
    FLEET_HANDLERS(RobPieceRivalDialog, changeRivalButtonClick);
}

void RobPieceRivalDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("robPiece_rivalTitle"));
    if (auto* bar = dynamic_cast<CommonDialogFrameCloseUiBase*>(findField("commonDialogFrame1CloseUi"))) {
        // One guarded handler serves both ways the bar can report a tap, its close callback and
        // its main button.
        auto closeMe = guarded([this] { close(); });
        bar->setCloseCallback(closeMe);
        bar->setHandler("mainButtonClick", closeMe);
    }
    setLocalStringForLabel("desc1Label", "robPiece_rivalHint");
    setLocalStringForLabel("desc2Label", "robPiece_rivalNote");
    setLocalStringForButton("changeRivalButton", "robPiece_changeRival");
    if (auto* panel = findField("listViewPanel")) listView_ = createListView(*panel, 1);
    // Publishes the still empty cells before the request, so the field exists while the reply is
    // awaited.
    setUserField(kCellsField, cells_);
    fetch();
}

void RobPieceRivalDialog::fetch() {
    requests().getroblist(pieceId_, onSuccess([this](const nlohmann::json& data) {
                              showRivals(engine::member(data, "list"));
                          }));
}

void RobPieceRivalDialog::showRivals(const nlohmann::json& list) {
    // Old rows go only when a new list has arrived; until then, or if the request fails, the
    // previous rivals stay visible.
    cells_.clear();
    if (listView_) listView_->removeAllItems();
    const RobPieceRivalCellUi::Actions actions{
        guarded([this](const nlohmann::json& auid, int type) { rob(auid, type); }),
        guarded([this](const nlohmann::json& auid) { robTen(auid); })};
    // Counts kept rows only, starting at 1: of three rivals whose second has no uid, the first and
    // third get places 1 and 2.
    int place = 0;
    if (list.is_array())
        for (const auto& rival : list) {
            const auto& uid = engine::member(rival, "uid");
            // Both a null and an empty uid are left out, since the uid is what every rob action
            // sends to name its target.
            if (uid.is_null() || engine::valueText(uid).empty()) {
                engine::log("RobPieceRivalDialog: a rival without uid is left out");
                continue;
            }
            auto cell = BaseUi::make<RobPieceRivalCellUi>(rival, pieceId_, actions);
            if (listView_) cell->addToListView(*listView_);
            cells_[++place] = cell;
        }
    setUserField(kCellsField, cells_);
}

void RobPieceRivalDialog::fastTick(double) {
    auto& misc = Misc::instance();
    if (misc.getIsNeedCloseRobRival()) {
        // The flag is cleared before closing; left set, it would close the next rival dialog on
        // its first tick.
        misc.setIsNeedCloseRobRival(false);
        close();
        return;
    }
    const auto& most = engine::member(gameCfg::get("rob"), "maxrob");
    setStringForLabel("countLabel", std::to_string(Player::instance().getRobCount()) + "/" +
                                        std::to_string(engine::wholeOr(most, 20, "maxrob")));
}

// The target is stored in the controller before the attack starts, with the same three values
// passed to both calls.
void RobPieceRivalDialog::rob(const nlohmann::json& auid, int robType) {
    auto& attack = AttackController::instance();
    attack.setAttackRobPieceData(auid, robType, pieceId_);
    attack.attackRobPiece(auid, robType, pieceId_);
}

// Bypasses the attack controller: ten robberies are one request and their result is a reward list.
void RobPieceRivalDialog::robTen(const nlohmann::json& auid) {
    robTenTimes(auid, pieceId_);
}

void RobPieceRivalDialog::changeRivalButtonClick() {
    fetch();
}
