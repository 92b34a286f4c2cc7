/*
 * Runs the campaign screen: it sets up the two tabs, keeps the title in step with the map on show
 * and opens the rankings, rewards and line-up. initTabView() decides once whether the elite tab
 * gets a map or a refusal, and then switches to the first tab. From then on fastTick() reads the
 * chapter from the current tab's map into `chapterIndex_`, which the star reward button depends
 * on. The ranking and reward buttons ask onSeniorTab() at the moment of the tap which campaign
 * they serve.
 */
#include "app/ui/challenge/ChallengeDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/models/FeatureGate.h"
#include "app/models/SwitchRecord.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/challenge/ChallengeJuniorUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {
// Made by name with nothing (the normal tab) or a flag; further arguments (a stage a caller jumps to)
// change nothing.
std::shared_ptr<BaseUi> makeChallenge(const nlohmann::json& args) {
    // With no arguments `first` is a null value, which the next line reads as 0, the normal tab.
    // The reference keeps the temporary made here alive until the function ends.
    const nlohmann::json& first = args.is_array() && !args.empty() ? args[0] : nlohmann::json();
    const bool elite = first.is_boolean() ? first.get<bool>() : engine::numberOr(first, 0) != 0;
    return BaseUi::make<ChallengeDialog>(elite);
}
const engine::ClassRegistrar<BaseUi, ChallengeDialog> registrar{"ChallengeDialog", &makeChallenge};
const DevOpener devOpener{"ChallengeDialog", {.arguments = {{"isElite", DevOpener::Kind::Number, true}}}};
const DialogOpener dialogOpener{"ChallengeDialog"};

long long switchValue(const char* key) {
    return engine::wholeOr(SwitchRecord::instance().get(key), 0, key);
}
}  // namespace

ChallengeDialog::ChallengeDialog(bool isElite)
    : BaseDialog(uiPath("challenge", "ChallengeDialog")), isElite_(isElite) {
    FLEET_HANDLERS(ChallengeDialog, rankButtonClick, adjuCampButtonClick, starAwardBtnClick);
}

void ChallengeDialog::init() {
    BaseDialog::init();
    if (auto* home = findField("homeButton")) home->setVisible(false);
    initTabView();
    setNextUserLead();
}

void ChallengeDialog::bindLocalString() {
    setLocalStringForLabel("juniorButtonLabel", "challenge_junior");
    setLocalStringForLabel("seniorButtonLabel", "challenge_senior");
    if (auto* label = findField("seniorButtonLabel")) label->setScaleX(-1);
    // Blank until a map reports its chapter, since the map is not built yet at this point.
    setStringForLabel("dialogTitleLabel", "");
    setLocalStringForButton("rankButton", "ranktitle");
    setLocalStringForButton("adjuCampButton", "battle_strong3");
    setLocalStringForButton("starAwardBtn", "challenge_staraward_title");
    // Only the value -1 hides the button; a switch that falls back to 0 leaves it visible.
    if (auto* rank = findField("rankButton")) rank->setVisible(switchValue("funCloseRank") != -1);
}

void ChallengeDialog::initTabView() {
    auto* tabs = findField("topPanel");
    auto* content = findField("contentPanel");
    // Without both panels `tabViewComponent_` stays null, which is why onSeniorTab() and
    // fastTick() test it first.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    // Both maps share this callback and call it with the page they have just drawn. The 0 or 1
    // passed beside it selects the normal or the elite campaign.
    auto titleCallback = guarded([this](int chapter) { setChallengeTitle(chapter); });
    tabViewComponent_->bindTabAndView(
        kJuniorTab,
        [titleCallback] {
            return std::static_pointer_cast<engine::Node>(BaseUi::make<ChallengeJuniorUi>(titleCallback, 0));
        },
        true);
    const Gate senior{
        .levelKey = "sChallengeNeedLevel", .absentLevel = 0, .levelRefusal = "buildingOpenlevelUnlock"};
    const GateResult seniorGate = FeatureGate::check(senior);
    const bool locked = !seniorGate.open();
    // The refusal text is worked out now and copied into the tab's builder. The builder returns no
    // view, so a tap on the locked tab leaves only the toast.
    if (locked)
        tabViewComponent_->bindTabAndView(
            kSeniorTab,
            [refusal = FeatureGate::refusal(seniorGate)]() -> std::shared_ptr<engine::Node> {
                CommonDialogTool::tips(refusal);
                return nullptr;
            },
            false, true);
    else
        tabViewComponent_->bindTabAndView(
            kSeniorTab,
            [titleCallback] {
                return std::static_pointer_cast<engine::Node>(
                    BaseUi::make<ChallengeJuniorUi>(titleCallback, 1));
            },
            true);
    if (isElite_ && locked) {
        // The locked tab has no view to show: the player learns why and sees the normal campaign.
        CommonDialogTool::tips(FeatureGate::refusal(seniorGate));
        tabViewComponent_->switchTab(kJuniorTab);
        return;
    }
    tabViewComponent_->switchTab(isElite_ ? kSeniorTab : kJuniorTab);
}

bool ChallengeDialog::onSeniorTab() const {
    // With no current tab the optional is empty and compares unequal to the name, so the answer is
    // false.
    return tabViewComponent_ &&
           tabViewComponent_->getCurrentTabName() == std::optional<std::string>(kSeniorTab);
}

void ChallengeDialog::setChallengeTitle(int chapter) {
    setStringForLabel("dialogTitleLabel", getlocal("challenge_chapter" + std::to_string(chapter)));
}

void ChallengeDialog::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    // The title and `chapterIndex_` keep their last values while no tab is current or its map does
    // not exist yet.
    if (!tabViewComponent_ || !tabViewComponent_->getCurrentTabName()) return;
    auto* map =
        dynamic_cast<ChallengeJuniorUi*>(tabViewComponent_->getTab(*tabViewComponent_->getCurrentTabName()));
    if (!map) return;
    chapterIndex_ = map->pGameWave();
    setChallengeTitle(*chapterIndex_);
}

void ChallengeDialog::close() {
    BaseDialog::close();
    if (resCfg::isLoaded()) resCfg::instance().removeChallengeRes();
    AudioManger::instance().playBgmByTarget("challenge", "MainScene");
}

void ChallengeDialog::rankButtonClick() {
    // Any value but 1 keeps the ranking closed, including the fallback 0 of an absent switch.
    if (switchValue("notice") != 1) {
        CommonDialogTool::tips(getlocal("unopened"));
        return;
    }
    // Fixed at the tap and captured by value, so changing tabs before the reply arrives does not
    // change which board opens.
    const int type = onSeniorTab() ? kEliteRank : kNormalRank;
    requests().getchallengerank([this, type](const engine::Reply& reply) {
        // A board answered after the screen closed has nothing to open over.
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        const auto [ok, decoded] = base().checkServerData(reply);
        if (!ok) return;
        SceneDialogs::open("RankDialog",
                           nlohmann::json::array({type, nullptr, engine::member(decoded, "data")}));
    });
}

void ChallengeDialog::adjuCampButtonClick() {
    SceneDialogs::open("CampDialog");
    setNextUserLead();
    mainUiClickCount(4);
}

void ChallengeDialog::starAwardBtnClick() {
    // Nothing happens until fastTick() has read a chapter from a map. The second argument below is
    // 1 for the elite campaign and 0 for the normal one.
    if (!chapterIndex_) return;
    SceneDialogs::open("ChallengeRewardDialog",
                       nlohmann::json::array({*chapterIndex_, onSeniorTab() ? 1 : 0}));
}
