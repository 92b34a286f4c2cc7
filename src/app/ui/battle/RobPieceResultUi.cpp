/*
 * Holds the outcome of a robbing fight and writes it to the panel's labels. `init` stores the flag
 * and the first reward item; `tick` then sets texts, colour and visibility from them on every
 * call, so a later `init` shows at the next tick.
 */
#include "app/ui/battle/RobPieceResultUi.h"

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/ui/battle/VersusNames.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, RobPieceResultUi);

RobPieceResultUi::RobPieceResultUi() : BaseUi(uiPath("battle", "RobPieceResultUi")) {}

void RobPieceResultUi::init(bool isWin, const std::optional<std::string>& reward) {
    isWin_ = isWin;
    // The flag is already stored at this point, so a missing, empty or unreadable reward changes
    // only the outcome and leaves name and quality as they were.
    if (!reward || reward->empty()) return;
    const RewardList items = parseReward(*reward);
    if (items.empty()) return;
    reward_ = items.front().title;
    quality_ = items.front().quality;
}

void RobPieceResultUi::tick(double) {
    showVersusNames(*this, "aNameLabel", "bNameLabel", false);
    if (isWin_) {
        setLocalStringForLabel("robSuccessLabel", "robPiece_robSucess");
        setShown(field("robSuccessLabel"), true);
        setStringForLabel("robSuccessItem", reward_);
        setShown(field("robSuccessItem"), true);
        if (auto* item = field<engine::Label>("robSuccessItem")) {
            const engine::Color3B colour = getQualityColor(quality_);
            item->setTextColor({colour.r, colour.g, colour.b, 255});
        }
        setShown(field("pieceInfoLabel"), false);
    } else {
        setLocalStringForLabel("pieceInfoLabel", "robPiece_robLose");
        setShown(field("robSuccessLabel"), false);
        setShown(field("robSuccessItem"), false);
    }
    setLocalStringForLabel("rewardInfoLabel", "robPiece_collectReward");
}
