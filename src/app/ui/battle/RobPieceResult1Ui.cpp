/*
 * Shows how a robbing fight ended and reveals one item of its reward. `setReward` stores and
 * parses the fight, then takes the same three steps as a box tap: the reveal, the box index in
 * Misc and the blueprint toasts. `isTouch_` limits the reveal to once for each `setReward`, while
 * `tick` keeps writing the labels from the stored fight.
 */
#include "app/ui/battle/RobPieceResult1Ui.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/partsPiecesCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Misc.h"
#include "app/models/Notification.h"
#include "app/ui/battle/BlueprintUnlockTips.h"
#include "app/ui/battle/VersusNames.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, RobPieceResult1Ui);

namespace {
constexpr const char* kBoxImages[] = {"aitemSprite", "bitemSprite", "citemSprite"};
constexpr const char* kBoxButtons[] = {"aButton", "bButton", "cButton"};
constexpr const char* kDialogButtons[] = {"redoButton", "replayButton", "closeDialogButton"};
}  // namespace

RobPieceResult1Ui::RobPieceResult1Ui() : BaseUi(uiPath("battle", "RobPieceResult1Ui")) {
    FLEET_HANDLERS(RobPieceResult1Ui, aButtonClick, bButtonClick, cButtonClick);
}

void RobPieceResult1Ui::setReward(const nlohmann::json& isWin, const nlohmann::json& reward,
                                  const nlohmann::json& r) {
    const std::string rewards = engine::valueText(reward);
    splitedRewards_ = rewards.empty() ? std::vector<std::string>{} : Split(rewards, "|");
    // Only a real boolean true counts as robbed; a number 1 or a text reads as not robbed.
    isWin_ = isWin.is_boolean() && isWin.get<bool>();
    r_ = engine::valueText(r);
    // Parsed once here because `tick` needs the result again and again, and `pieceOf` logs an
    // error for a piece without a row.
    piece_ = r_.empty() ? std::nullopt : pieceOf(r_);
    // Must come before the reveal below, which returns early while the flag still stands from an
    // earlier fight.
    isTouch_ = false;
    showBoxReward();
    Misc::instance().setBoxIndex(1);
    unlockTank();
}

void RobPieceResult1Ui::aButtonClick() {
    boxClick(1);
}
void RobPieceResult1Ui::bButtonClick() {
    boxClick(2);
}
void RobPieceResult1Ui::cButtonClick() {
    boxClick(3);
}

// After `setReward` a tap no longer reveals anything, but it still records the tapped box and asks
// for the toasts again.
void RobPieceResult1Ui::boxClick(int box) {
    showBoxReward();
    Misc::instance().setBoxIndex(box);
    unlockTank();
}

void RobPieceResult1Ui::showBoxReward() {
    Notification& notices = Notification::instance();
    // Stands ahead of the once-only guard, so a pending excess-part notice is shown even when the
    // reward is already revealed.
    if (notices.getExcessPart()) notices.tipsExcessPart();
    if (isTouch_.value_or(false)) return;
    isTouch_ = true;
    for (const char* name : kBoxImages) {
        if (auto* image = field(name)) {
            image->stopAllActions();
            image->setVisible(false);
        }
    }
    for (const char* name : kBoxButtons)
        if (auto* button = field<engine::Button>(name)) button->setEnabled(false);

    auto dialog = BaseDialog::getDialogForName(kResultDialog);
    // The result dialog's buttons are switched on by the reveal only when the replay index is 0;
    // otherwise they stay as they are.
    if (dialog && Misc::instance().getReplayIndex() == 0) {
        for (const char* name : kDialogButtons) {
            if (auto* button = dynamic_cast<engine::Button*>(dialog->findField(name))) {
                button->setEnabled(true);
                button->setBright(true);
            }
        }
    }
    // The reveal always shows the list's second item, always in the first box.
    auto* box = field("aEquipmentFrame");
    // With "a|b" the cell shows "b"; a list of one item leaves the box empty, though the buttons
    // above have already changed.
    if (splitedRewards_.size() < 2 || !box) return;
    auto cell = BaseUi::make<CommonItemCellUi>(splitedRewards_[1], std::nullopt, std::nullopt, true);
    const engine::Size size = cell->contentSize();
    const engine::Size boxSize = box->contentSize();
    // Half of the space left over on each axis centres the cell: a box 100 wide and a cell 80 wide
    // give x 10.
    cell->setPosition({(boxSize.width - size.width) / 2, (boxSize.height - size.height) / 2});
    box->addChild(cell);
}

void RobPieceResult1Ui::unlockTank() {
    showBlueprintUnlockTips();
}

std::optional<std::pair<std::string, int>> RobPieceResult1Ui::pieceOf(const std::string& r) {
    const RewardList pieces = r.empty() ? RewardList{} : parseReward(r);
    // The order matters: the first piece is read only once the list is known to hold one, and its
    // id only once it is known to be set.
    if (pieces.empty() || !pieces.front().rewardId ||
        !partsPiecesCfg::get(*pieces.front().rewardId).is_object()) {
        sendLog("robbing result: no piece row for the robbed piece \"" + r + "\"", "error");
        return std::nullopt;
    }
    return std::pair{partsPiecesCfg::pieceName(*pieces.front().rewardId), pieces.front().quality};
}

void RobPieceResult1Ui::tick(double) {
    showVersusNames(*this, "anameLabel", "bnameLabel", true);
    if (isWin_) {
        setLocalStringForLabel("robSuccessLabel", "robPiece_robSucess");
        setShown(field("robSuccessLabel"), true);
        auto* item = field<engine::Label>("robSuccessItem");
        // Without a robbed piece the label keeps its present text and colour. A piece whose row
        // was not found gives a blank text in the colour of quality 1.
        if (item && !r_.empty()) {
            item->setString(piece_ ? piece_->first : "");
            const engine::Color3B colour = getQualityColor(piece_ ? piece_->second : 1);
            item->setTextColor({colour.r, colour.g, colour.b, 255});
        }
        setShown(item, true);
        setShown(field("pieceInfoLabel"), false);
    } else {
        setLocalStringForLabel("pieceInfoLabel", "robPiece_robLose");
        setShown(field("pieceInfoLabel"), true);
        setShown(field("robSuccessLabel"), false);
        setShown(field("robSuccessItem"), false);
    }
    setLocalStringForLabel("rewardInfoLabel", "robPiece_collectReward");
}
