/*
 * Shows the boss fight's phase against the server clock, with the rewards around it. Opening fills
 * the screen and sends the requests; after that tick drives it, redrawing everything when the
 * record changes and the phase as time passes. The reward button follows rewardWaiting_, which the
 * server's replies set and clear: it either collects the waiting reward or opens the award center.
 */
#include "app/ui/worldNpc/WorldNpcDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/worldBaseCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/redpoint/RedPoint.h"
#include "app/models/Misc.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/worldNpc/WorldNpcRecord.h"
#include "app/ui/worldNpc/WorldNpcRewardDialog.h"
#include "app/ui/worldNpc/WorldNpcWaitDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, WorldNpcDialog);

static const DialogOpener dialogOpener{"WorldNpcDialog"};

namespace {
constexpr engine::Size kRewardIcon{100, 100};
constexpr std::size_t kFixedIcons = 4;

// The config is asked only once it is loaded; an unloaded config and an empty text both fall back
// to kBadgeKey.
std::string badgeKey() {
    const std::string key =
        commonCfg::isLoaded() ? commonCfg::instance().text("expeditionWorldNpcTipName") : std::string();
    return key.empty() ? WorldNpcDialog::kBadgeKey : key;
}
}  // namespace

WorldNpcDialog::WorldNpcDialog()
    : WorldNpcScreen(uiPath("worldNpc", "WorldNpcDialog"), {"buffPanel", "explainLabel", true}) {
    FLEET_HANDLERS(WorldNpcDialog, dekaronButtonClick, rewardExplainButtonClick, rewardCenterButtonClick);
}

void WorldNpcDialog::init() {
    WorldNpcScreen::init();
    setLocalStringForLabel("rewardKillLabel", "worldNpc_killReward");
    setLocalStringForLabel("rewardExplainLabel", "worldNpc_RankingRewardTitle");
    setLocalStringForButton("dekaronButton", "worldNpc_dekaronButton");
    setLocalStringForLabel("rewardButtonNameLabel", "worldNpc_RewardLook");
    setShown(findField("myRankLabel"), false);
    if (auto* panel = findField("itemPanel"))
        killReward_ =
            activityPage::rewardIconStrip(*panel, worldBaseCfg::killgift(), kRewardIcon, kFixedIcons, true);
    if (auto* button = findField("rewardCenterButton")) {
        auto badge = RedPoint::create(badgeKey());
        badge->setPosition(button->contentSize().width - 10, button->contentSize().height - 10);
        button->addChild(badge);
    }
    placeRewardCenter();
    // Draws from the record already held before the requests go out, so the screen is filled while
    // the replies are on their way.
    refresh();
    requestInfo();
    checkReward();
}

void WorldNpcDialog::placeRewardCenter() {
    // The layout keeps the button beyond the body's right edge; it stands left of the ranking button.
    auto* button = findField("rewardCenterButton");
    auto* ranking = findField("rankbuttonPanel");
    if (!button || !ranking) return;
    // The panel's position is taken as its corner and the button's as its centre. With the panel
    // at x 500 and a button 80 wide, the centre lands at 500 - 40 - 40 = 420, so the button's
    // right edge at 460 stays 40 clear of the panel.
    const engine::Vec2 at{ranking->position().x - kRewardCenterGap - button->contentSize().width / 2,
                          ranking->position().y + ranking->contentSize().height / 2};
    button->setPosition(at);
    if (auto* label = findField("rewardButtonNameLabel"))
        label->setPosition(at.x, at.y - button->contentSize().height / 2 - kRewardCenterGap);
}

void WorldNpcDialog::tick(double) {
    // Any reply may have refilled the record (the fight screen's among them).
    if (onValueChange("record", WorldNpcRecord::current())) refresh();
    // Runs even when the record is unchanged, because the phase and the countdown also move with
    // the clock.
    showPhase();
}

void WorldNpcDialog::refresh() {
    WorldNpcScreen::refresh();
    showPhase();
}

// May be called repeatedly: the labels are switched only when the phase changes and the time is
// written only when its text changes. A tick that has just refreshed therefore calls it twice
// without drawing twice.
void WorldNpcDialog::showPhase() {
    const nlohmann::json& record = WorldNpcRecord::current();
    const long long now = base().serverTime;
    const auto phase = WorldNpcRecord::phaseAt(record, now);
    if (onValueChange("phase", static_cast<int>(phase))) {
        const bool before = phase == WorldNpcRecord::Phase::Before;
        setShown(findField("countdownLableTitle"), before);
        setShown(findField("countdownLableTime"), before);
        setShown(findField("openLabel"), !before);
        if (before)
            setLocalStringForLabel("countdownLableTitle", "longMarch_bossCountdownLableTitle");
        else
            setLocalStringForLabel("openLabel", phase == WorldNpcRecord::Phase::Open
                                                    ? "worldNpc_OpenActivity"
                                                    : "worldNpc_ActivityEnd");
    }
    // Stands outside the phase test above, since the countdown changes each second while the phase
    // stays the same.
    if (phase == WorldNpcRecord::Phase::Before) {
        const std::string left =
            WorldNpcRecord::hoursMinutesSeconds(WorldNpcRecord::secondsToStart(record, now));
        if (onValueChange("countdown", left)) setStringForLabel("countdownLableTime", left);
    }
}

void WorldNpcDialog::dekaronButtonClick() {
    // The button is not disabled outside the window, so the clock is tested at the click.
    // outsideWindowKey gives the key of the message to show, or nothing when the fight may be
    // entered.
    if (auto key = WorldNpcRecord::outsideWindowKey(WorldNpcRecord::current(), base().serverTime)) {
        CommonDialogTool::tips(getlocal(*key));
        return;
    }
    BaseUi::make<WorldNpcWaitDialog>()->show();
}

void WorldNpcDialog::rewardExplainButtonClick() {
    BaseUi::make<WorldNpcRewardDialog>()->show();
}

void WorldNpcDialog::checkReward() {
    requests().reqWorldNpcCheckReward(onSuccess([this](const nlohmann::json& data) {
        // The reply can come after the dialog has been taken off its parent; it then changes
        // nothing.
        if (!parent()) return;
        // Only a flag of exactly 1 counts as waiting; a missing one reads as 0.
        rewardWaiting_ = engine::numberOr(engine::member(data, "rewardflag"), 0) == 1;
    }));
}

void WorldNpcDialog::rewardCenterButtonClick() {
    // False until the check's reply has arrived, so an early click opens the award center.
    if (rewardWaiting_) {
        collectReward();
        return;
    }
    SceneDialogs::open("AwardCenterDialog", nlohmann::json::array({1, Misc::instance().getRewardWorldNpc()}));
}

// The flag is cleared only on success, so after a refusal the next click asks for the reward
// again. The popup shows what the reply names, not the kill reward from the config.
void WorldNpcDialog::collectReward() {
    requests().reqWorldNpcReward(onSuccess([this](const nlohmann::json& data) {
        if (!parent()) return;
        rewardWaiting_ = false;
        const std::string reward = engine::textOr(engine::member(data, "reward"), "");
        BaseUi::make<CommonGetRewardDialog>(getlocal("worldNpc_RewardLook"), reward, 1)->show();
    }));
}
