/*
 * Shows one normal stage beside the chapter and starts its fights, sweeps and resets.
 * setChallengeId chooses the stage, and fastTick then draws it from the stage table and the
 * models. One button serves two purposes: it attacks while attacks are left and otherwise asks
 * about a reset. A press goes through battleButtonClick, which may put the first-attack hint in
 * between, and then battleClick, which drops presses that follow too quickly.
 */
#include "app/ui/challenge/ChallengeSideUi.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/core/ui/FireSurround.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/challenge/ChallengeBigChallengeDialog.h"
#include "app/ui/challenge/ChallengeNewBigChallengeDialog.h"
#include "app/ui/challenge/ChallengeRouteSteps.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/JsonRead.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, ChallengeSideUi);
// The side panel of the campaign's chapter, showing the stage the challenge dialog would give it.
static const DevOpener devOpener{"ChallengeSideUi",
                                 {.arguments = {{"stage", DevOpener::Kind::Text}},
                                  .sample = "100101",
                                  .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                                      auto side = BaseUi::make<ChallengeSideUi>();
                                      side->setChallengeId(engine::valueText(listAt(args, 1)));
                                      return side;
                                  }}};

namespace {

long long rowNumber(const nlohmann::json& row, const char* key) {
    return engine::wholeOr(engine::member(row, key), 0, key);
}

// Ids are compared as numbers because text order would put "99999" after "100101". An id that
// cannot be read as a number counts as 0.
long long stageNumber(const std::string& stageId) {
    return engine::wholeOrTextOf(nlohmann::json(stageId), "stage id").value_or(0);
}

void setButtonOn(engine::Button* button, bool on) {
    if (!button) return;
    button->setEnabled(on);
    button->setBright(on);
}

}  // namespace

ChallengeSideUi::ChallengeSideUi() : BaseUi(uiPath("challenge", "ChallengeSideUi")) {
    FLEET_HANDLERS(ChallengeSideUi, battleButtonClick, sweepButtonClick, sweepFiveButtonClick);
}

void ChallengeSideUi::setChallengeId(const std::string& challengeId) {
    challengeId_ = challengeId;
    // The old fire effect is removed by its tags before a new one is set, otherwise each change of
    // stage would lay another over the button.
    if (auto* battle = findField("battleButton")) {
        for (int tag : kFireTags)
            battle->removeChildByTag(tag);
        setFireSurround(*battle);
    }
    // The click guard belongs to the stage shown, so a press on the previous stage does not block
    // the first one on the new stage.
    lastClickBattleTime_ = 0;
}

long long ChallengeSideUi::attacksLeft() const {
    return Challenge::instance().getAttacksLeft(challengeId_, false);
}

void ChallengeSideUi::fastTick(double) {
    const nlohmann::json& row = challengeCfg::get(challengeId_);
    // Without a stage row nothing is redrawn and the panel keeps its last texts.
    if (!row.is_object()) return;
    const long long left = attacksLeft();
    setLocalStringForLabel("winGetLabel", "challenge_win_get");
    setLocalStringForLabel("dropLabel", "challenge_win_canGet");
    setLocalStringForButton("sweepButton", "challenge_saodang");
    setLocalStringForLabel("passTitleLabel", "challenge_" + challengeId_);

    // Gold and experience are shown with the military rank's privilege applied, each under its own
    // privilege kind.
    const auto& rank = MilitaryRank::instance();
    setStringForLabel("goldNumLabel", std::to_string(rank.getPrivilegeValueAdd(
                                          MilitaryRank::NormalChallengeGoldUp,
                                          static_cast<double>(rowNumber(row, "gold")), false)));
    setStringForLabel("expNumLabel", std::to_string(rank.getPrivilegeValueAdd(
                                         MilitaryRank::NormalChallengeExpUp,
                                         static_cast<double>(rowNumber(row, "exp")), false)));

    const bool oil = left > 0;
    // Three cases follow. With attacks left the oil cost shows. With none left the gem price
    // shows, and once prices 10 and 20 are both used it stays at 20. A stage without prices shows
    // neither cost.
    const std::optional<long long> price =
        oil ? std::nullopt : challenge_route::shownResetPrice(challengeId_);
    setShown(findField("iconOil"), oil);
    setShown(findField("costNumLabel"), oil);
    setShown(findField("iconDiamond"), !oil && price.has_value());
    setShown(findField("costDiamondNumLabel"), !oil && price.has_value());
    if (oil) setStringForLabel("costNumLabel", std::to_string(rowNumber(row, "costOil")));
    if (price) setStringForLabel("costDiamondNumLabel", std::to_string(*price));

    setStringForButton("sweepFiveButton", getlocal("challenge_muti_saodang",
                                                   {left > 0 ? std::min(left, kMostSweeps) : kMostSweeps}));
    // The caption follows the same test as battleClick, attacks left above 0, so the two must
    // change together.
    setLocalStringForButton("battleButton", left > 0 ? "attack" : "reset");
    setButtonOn(dynamic_cast<engine::Button*>(findField("sweepButton")), left > 0);
    setButtonOn(dynamic_cast<engine::Button*>(findField("sweepFiveButton")), left > 0);

    const std::vector<std::string> drops = Challenge::instance().getDrop(challengeId_, false);
    // The stage id is part of the watched value, so two stages with equal drops still give
    // different values.
    onValueChange("drops", nlohmann::json{challengeId_, drops}, [this] { fillDrops(); });
}

// A refused drop keeps its place empty, so the drops after it stay where the table puts them.
void ChallengeSideUi::fillDrops() {
    auto* row = findField("rewardlistPanel");
    if (!row) return;
    row->removeAllChildren();
    const std::vector<std::string> drops = Challenge::instance().getDrop(challengeId_, false);
    for (std::size_t place = 1; place <= drops.size(); ++place) {
        const std::string& drop = drops[place - 1];
        if (!is_valid_reward(drop)) continue;
        auto cell = CommonItemCell::create(3, drop, {}, true);
        cell->setAnchorPoint({0.5, 0.5});
        // Places count from 1, so the first cell stands one full step beyond kDropStart.
        cell->setPosition(kDropStart + kDropStep * static_cast<double>(place), kDropY);
        cell->setName("drop" + std::to_string(place));
        row->addChild(cell);
    }
}

void ChallengeSideUi::battleButtonClick() {
    const std::string stageId = challengeId_;
    // With 100105 as the highest cleared stage, 100103 counts as cleared and 100106 does not.
    const bool cleared = stageNumber(stageId) <= stageNumber(Challenge::instance().getMaxId(false));
    // A hint text of "**" stands for no hint, and such a stage goes straight to the fight.
    if (cleared || getlocal("challenge_dialog_" + stageId) == "**") {
        battleClick();
        return;
    }
    auto& store = engine::KeyValueStore::current();
    const std::string key = ChallengeNewBigChallengeDialog::storyKey(stageId);
    // Any stored text under the stage's key means the hint has been shown.
    if (!store.getString(key).empty()) {
        battleClick();
        return;
    }
    auto dialog = std::dynamic_pointer_cast<ChallengeBigChallengeDialog>(
        BaseDialog::getDialogForName("ChallengeBigChallengeDialog"));
    // The hint is hosted by the challenge dialog, not by this panel. If that dialog is not found,
    // the press fights at once.
    if (!dialog) {
        battleClick();
        return;
    }
    dialog->addChild(dialog->addLeadLayer(stageId), challenge_route::kHintOrder, challenge_route::kHintTag);
    // Written only after the hint has been placed, so a press that skipped it for lack of the
    // dialog leaves it for a later one.
    store.setString(key, "1");
}

void ChallengeSideUi::battleClick() {
    const auto now = static_cast<long long>(std::floor(engine::Clock::current().now()));
    // Times are whole seconds, and a press exactly kGuardSeconds later is still dropped. Only an
    // accepted press stores its time, so repeated tapping does not prolong the wait.
    if (now - lastClickBattleTime_ <= kGuardSeconds) return;
    lastClickBattleTime_ = now;
    const std::string stageId = challengeId_;
    if (attacksLeft() > 0) {
        attackChallengeController().attack(stageId, false);
        return;
    }
    // The reset step looks up the price itself and shows a toast instead of a question when none
    // is left, so no test is needed here.
    challenge_route::offerReset(*this, stageId, "", challenge_route::ShortOfGems::OfferRecharge);
}

void ChallengeSideUi::sweepButtonClick() {
    if (!challenge_route::sweepLevelReached()) return;
    attackChallengeController().sweepChallenge(challengeId_, 1, false);
}

void ChallengeSideUi::sweepFiveButtonClick() {
    if (!challenge_route::sweepLevelReached()) return;
    // The count uses the same cap as the caption in fastTick, so what is sent matches the number
    // shown on the button.
    attackChallengeController().sweepChallenge(challengeId_, std::min(attacksLeft(), kMostSweeps), false);
}

// The first touch removes the layer by kHintTag from this panel, so it must have been added to
// this panel under that tag. It then calls battleClick rather than battleButtonClick, which would
// run the hint test again.
std::shared_ptr<engine::Node> ChallengeSideUi::addLeadLayer(const std::string& stageId) {
    return challenge_route::makeHintLayer(stageId, guarded([this] {
                                              removeChildByTag(challenge_route::kHintTag);
                                              battleClick();
                                          }));
}
