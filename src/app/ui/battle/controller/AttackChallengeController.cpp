/*
 * Starts campaign fights and sweeps after checking them against the stage tables and the player's
 * progress. `attack` is the common path: it checks, remembers the stage, sends the request and
 * lets the reply either replay in the running battle or enter a new one. `attackNext` and
 * `attackAgain` work out their stage from the remembered one and end in `attack`, while
 * `sweepChallenge` goes its own way and leaves the remembered stage alone. The re-fight mark in
 * Misc is shared with the result dialogs and has to be cleared on the way out.
 */
#include "app/ui/battle/controller/AttackChallengeController.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/config/gameConfig/spechallengeCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Challenge.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/BattleEntry.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

// Callers test the row for null to recognise a stage that the table does not have, and then send
// nothing.
const nlohmann::json& stageRow(const std::string& stageId, bool isElite) {
    return isElite ? spechallengeCfg::get(stageId) : challengeCfg::get(stageId);
}

// A field that is missing counts as 0, so a row without an oil cost asks for no oil.
long long rowNumber(const nlohmann::json& row, const char* field) {
    return engine::wholeOr(engine::member(row, field), 0, field);
}

void toast(const std::string& text) {
    CommonDialogTool::tips(text);
}

void clearReFight() {
    Misc::instance().setIsReFight(false);
}

// The elite stage's requirement: its normal stage cleared, and the elite stage before it. False, with the
// toast and the re-fight mark cleared, when it is not met.
bool eliteRequirementMet(const std::string& stageId, const nlohmann::json& row) {
    const auto& challenge = Challenge::instance();
    const nlohmann::json& reqStage = engine::member(row, "reqStage");
    // Ids may come as numbers or as text, so they are compared by value; a missing one counts as
    // 0.
    if (engine::numberOrTextOr(challenge.getMaxId(false), 0) < engine::numberOrTextOr(reqStage, 0)) {
        toast(getlocal("error_challenge_eliteNotEnough1",
                       {getlocal("challenge_" + engine::valueText(reqStage))}));
        clearReFight();
        return false;
    }
    // Only the stage directly after the highest cleared one, or an earlier one, passes: with 7
    // cleared, stage 8 passes since 8 < 8 is false, and stage 9 is refused.
    if (engine::numberOrTextOr(challenge.getMaxId(true), 0) + 1 < engine::numberOrTextOr(stageId, 0)) {
        toast(getlocal("error_challenge_eliteNotEnough2"));
        clearReFight();
        return false;
    }
    return true;
}

// Shows no toast and leaves the re-fight mark alone, unlike the elite check; the callers deal with
// a refusal themselves.
bool normalRequirementMet(const nlohmann::json& row) {
    return engine::numberOrTextOr(Challenge::instance().getMaxId(false), 0) >=
           engine::numberOrTextOr(engine::member(row, "reqStage"), 0);
}

// Oil for `count` attacks; short of it the oil dialog opens, then the toast.
bool oilEnough(const nlohmann::json& row, long long count = 1) {
    // Having exactly enough passes: a cost of 10 for 5 attacks needs 50 oil.
    if (Player::instance().getOil() >= rowNumber(row, "costOil") * count) return true;
    SceneDialogs::open("BuyOilDialog");
    toast(getlocal("error_oilNotEnough"));
    return false;
}

bool attacksLeft(const std::string& stageId, bool isElite, const nlohmann::json& row) {
    // With 5 attacks a day, 4 used leaves 1 and passes; 5 used leaves 0 and is refused.
    if (rowNumber(row, "dayAtkCount") - Challenge::instance().getAttackedNum(stageId, isElite) >= 1)
        return true;
    toast(getlocal("error_challenge_maxAttack"));
    return false;
}

void closeGateDialog() {
    const bool newUi = platCfg().running().number("isNewChallengeUi") == 1;
    if (auto gate = BaseDialog::getDialogForName(newUi ? "ChallengeNewBigChallengeDialog"
                                                       : "ChallengeBigChallengeDialog"))
        gate->close();
}

// A stage was unlocked by the fight: the campaign's new-stage and new-gate marks.
void unlocked(bool isElite) {
    auto& misc = Misc::instance();
    if (isElite) {
        misc.setIsUnlockNewBigEliteChallenge(true);
        return;
    }
    misc.setIsUnlockNewChallenge(true);
    auto& challenge = Challenge::instance();
    const std::string next = challenge.getNextChallengeId(challenge.getMaxId(false));
    // A next stage whose fifth and sixth characters are "01" opens a new gate: "100201" does,
    // "100112" does not. The length test comes first because `substr` throws when it starts beyond
    // the end of a short id.
    if (next.size() >= 6 && next.substr(4, 2) == "01") {
        misc.setIsUnlockNewBigChallenge(true);
        misc.setShowLeadBigChallengeId(next);
        closeGateDialog();
        // A new gate takes the place of the new-stage mark set above, so only one of the two
        // stays.
        misc.setIsUnlockNewChallenge(false);
    }
}

const engine::ResetRegistry::Entry kReset{"AttackChallengeController", engine::ResetRegistry::Layer::Game,
                                          [] { AttackChallengeController::instance().dispose(); }};

}  // namespace

AttackChallengeController& AttackChallengeController::instance() {
    static AttackChallengeController controller;
    return controller;
}

void AttackChallengeController::dispose() {
    challengeId_.clear();
    isElite_ = false;
}

void AttackChallengeController::setTankAndSkillTypes(const nlohmann::json& definfo,
                                                     const nlohmann::json& attinfo,
                                                     const nlohmann::json& useskill) {
    auto& misc = Misc::instance();
    misc.setBattleTankTypes(AttackController::shipTypes(definfo, attinfo, std::nullopt));
    misc.setBattleSkillTypes(useskill);
}

void AttackChallengeController::attack(const std::string& stageId, bool isElite) {
    const nlohmann::json& row = stageRow(stageId, isElite);
    if (row.is_null()) return;
    if (isElite) {
        if (!eliteRequirementMet(stageId, row)) return;
    } else if (!normalRequirementMet(row)) {
        toast(getlocal("error_challenge_eliteNotEnough3"));
        return;
    }
    challengeId_ = stageId;
    isElite_ = isElite;
    if (!oilEnough(row)) {
        clearReFight();
        return;
    }
    if (!attacksLeft(stageId, isElite, row)) {
        clearReFight();
        return;
    }
    auto& challenge = Challenge::instance();
    // Noted before the request goes out, so these are the stars held before this fight.
    Misc::instance().setStar(static_cast<int>(challenge.getStar(stageId, isElite)));

    auto onReply = [stageId, isElite](const engine::Reply& reply) {
        auto& misc = Misc::instance();
        // Copied before it is cleared, because the choice between replay and entry further down
        // still needs it.
        const bool reFight = misc.getIsReFight();
        misc.setIsReFight(false);
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        misc.setIsHome(false);
        const auto& data = engine::member(envelope, "data");
        // The key's presence alone counts as an unlock, whatever value it has.
        if (data.is_object() && data.contains("unlockcid")) unlocked(isElite);
        const auto& battle = engine::member(data, "battle");
        instance().setTankAndSkillTypes(engine::member(battle, "definfo"), engine::member(battle, "attinfo"),
                                        engine::member(battle, "useskill"));
        const nlohmann::json fightParam = {{"type", "challenge"}, {"bid", stageId}};
        // A first fight enters at once. A re-fight tries the running battle first and enters only
        // when that reports that no battle scene is there.
        if (!reFight || !AttackController::replayInPlace(reply.text, fightParam))
            enterBattle(reply.text, fightParam);
        setNextUserLead();
    };
    if (isElite) {
        GameRequests::unguarded().attackEliteNpc(stageId, onReply);
        return;
    }
    // The mark's last part tells whether the stage lies beyond the cleared ones: with 100105 as
    // the highest, stage 100106 gives "1-0-100106-1" and stage 100105 gives "1-0-100105-0". Elite
    // fights have returned above and set no such mark.
    const bool beyond =
        engine::numberOrTextOr(stageId, 0) > engine::numberOrTextOr(challenge.getMaxId(false), 0);
    Misc::instance().setAutoOpen(1, "1-0-" + stageId + (beyond ? "-1" : "-0"));
    GameRequests::unguarded().attackNpc(stageId, onReply);
}

void AttackChallengeController::attackNext() {
    if (isElite_) {
        attackNextElite();
        return;
    }
    const std::string next = Challenge::instance().getNextChallengeId(challengeId_);
    const nlohmann::json& row = stageRow(next, false);
    if (row.is_null()) {
        clearReFight();
        return;
    }
    if (!normalRequirementMet(row)) {
        toast(getlocal("error_challenge_eliteNotEnough3"));
        clearReFight();
        return;
    }
    // Checked here although `attack` checks again: a refusal here leaves the remembered stage at
    // the old one, whereas `attack` stores the new stage before it looks at the oil.
    if (!oilEnough(row) || !attacksLeft(next, false, row)) {
        clearReFight();
        return;
    }
    attack(next, false);
    challengeId_ = next;
    // Recorded once `attack` returns, without waiting for the server's reply.
    Misc::instance().setLastAttackChallengeId(next);
}

void AttackChallengeController::attackNextElite() {
    const std::string next = Challenge::instance().getNextEliteChallengeId(challengeId_);
    const nlohmann::json& row = stageRow(next, true);
    if (row.is_null()) {
        clearReFight();
        return;
    }
    // The check has already shown its toast and cleared the re-fight mark, so a bare return is
    // enough.
    if (!eliteRequirementMet(next, row)) return;
    if (!oilEnough(row) || !attacksLeft(next, true, row)) {
        clearReFight();
        return;
    }
    attack(next, true);
    challengeId_ = next;
    Misc::instance().setLastAttackEliteChallengeId(next);
}

void AttackChallengeController::attackAgain(const nlohmann::json&) {
    // Goes through all of the checks again, since oil, attacks left and progress may have changed
    // since the last fight.
    attack(challengeId_, isElite_);
}

void AttackChallengeController::sweepChallenge(const std::string& stageId, long long count, bool isElite) {
    const nlohmann::json& row = stageRow(stageId, isElite);
    if (row.is_null()) return;
    auto& challenge = Challenge::instance();
    const long long left = challenge.getLastSweepCount();
    // A count of -1 switches this limit off; otherwise 3 sweeps left refuse a request for 5.
    if (left != -1 && left < count) {
        toast(getlocal("error_sweepNotEnough"));
        return;
    }
    // The oil must cover the whole sweep at once, not just its first round.
    if (!oilEnough(row, count)) return;
    if (challenge.getStar(stageId, isElite) < 3) {
        toast(getlocal("error_challenge_starNotEnough"));
        return;
    }
    if (rowNumber(row, "dayAtkCount") - challenge.getAttackedNum(stageId, isElite) <= 0) {
        toast(getlocal("error_challenge_maxAttack"));
        return;
    }
    GameRequests::unguarded().sweepChallenge(
        stageId, count, isElite, onSuccess([stageId, count, isElite](const nlohmann::json& data) {
            // The dialog gets its arguments by position, so their order has to stay; the last one
            // carries the stage, count and kind of this sweep.
            SceneDialogs::open("ChallengeSweepRewardDialog",
                               nlohmann::json::array({engine::member(data, "rewardsarr"),
                                                      engine::member(data, "gold"),
                                                      engine::member(data, "exp"),
                                                      {{"id", stageId}, {"num", count}, {"isE", isElite}}}));
        }));
}
