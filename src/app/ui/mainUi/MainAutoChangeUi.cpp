/*
 * Runs a vertical column of shortcut buttons that appear, count down and close up by server time.
 * The per-frame update resets a running height to the column's top; each shown entry is placed at
 * that height and then lowers it for the next, so the order of the blocks is the order on screen.
 * The anchor captured during initialisation is the base for this. Showing and hiding an entry also
 * starts and stops its pulse, which is why the panels must begin hidden. Presses open a dialog or
 * hand over to the shared entry routines.
 */
#include "app/ui/mainUi/MainAutoChangeUi.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/worldBaseCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/dev/DevOpener.h"
#include "app/models/Expendition.h"
#include "app/models/FeatureGate.h"
#include "app/models/Misc.h"
#include "app/models/SwitchRecord.h"
#include "app/models/SystemReward.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/countryBattle/CountryBattleActiveUi.h"
#include "app/ui/countryBattle/CountryBattleCountdownUi.h"
#include "app/ui/countryBattle/CountryBattleTopUi.h"
#include "app/ui/mainUi/MainBottomUi.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "app/ui/mainUi/MainUiEntries.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, MainAutoChangeUi, std::optional<int>);

static const DevOpener devOpener{"MainAutoChangeUi",
                                 {.arguments = {{"type", DevOpener::Kind::Number, true}}}};

namespace {

constexpr int kOutline = 2;
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr int kNoPendingLead = 100;
// init hides these panels by name; a panel added to the column belongs here too, or its first
// showing would start no pulse.
constexpr const char* kPanels[] = {"sysRewardPanel", "worldBossPanel", "tomorrowPanel", "contestPanel",
                                   "peakPanel"};

// "%02d:%02d" of whole minutes and seconds.
std::string minutesAndSeconds(long long minutes, long long seconds) {
    // Two digits are a minimum, not a limit: 5 and 7 give "05:07", while 100 minutes would give
    // "100:07". Callers split the seconds themselves.
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
    return text;
}

std::shared_ptr<engine::Action> pulse() {
    // One cycle takes 1.1 s: half a second down to 0.95, a 0.1 s rest, half a second up to 1.05.
    // Both scales are absolute, so repeating the cycle does not make the button drift in size.
    auto action = std::make_shared<engine::RepeatForever>(engine::sequence(
        std::make_shared<engine::ScaleTo>(0.5, 0.95), std::make_shared<engine::DelayTime>(0.1),
        std::make_shared<engine::ScaleTo>(0.5, 1.05)));
    return action;
}

}  // namespace

MainAutoChangeUi::MainAutoChangeUi(std::optional<int> type)
    : BaseUi(uiPath("mainUi", "MainAutoChangeUi")), type_(type.value_or(0)) {
    FLEET_HANDLERS(MainAutoChangeUi, sysRewardButtonClick, worldBossButtonClick, tomorrowButtonClick,
                   contestButtonClick, peakButtonClick);
}

// Sets the text first, because the backing is stretched from the width the label has with that
// text. The backing is found by the naming rule label + "Bg", and either node may be absent from
// the layout.
void MainAutoChangeUi::labelWithBacking(const std::string& label, const std::string& text) {
    auto* node = field<engine::Label>(label);
    if (!node) return;
    node->setString(text);
    node->enableOutline(kBlack, kOutline);
    auto* backing = field(label + "Bg");
    if (!backing) return;
    auto picture = PlatformManager::instance().createSprite(std::string(kBackingPicture));
    const double pictureWidth = picture ? picture->contentSize().width : 0;
    // Without the picture's width there is nothing to stretch against: the layout's size stands.
    if (pictureWidth <= 0) return;
    // With a text 120 wide and a picture 90 wide, the scale is 1.5 * 120 / 90 = 2, so the backing
    // reaches half a text width beyond the text in total.
    backing->setScaleX(kBackingStretch * node->contentSize().width / pictureWidth);
}

void MainAutoChangeUi::bindLocalString() {
    labelWithBacking("sysRewardLabel", getlocal("collect_reward_title"));
    labelWithBacking("worldBossLabel", getlocal("longMarch_worldNpc"));
    // The zeros are placeholders, longer than a "12:34" countdown, that give the backing its
    // width; setTimer changes the text later without computing the stretch again.
    labelWithBacking("worldBossTimeLabel", "000:000");
    labelWithBacking("tomorrowLabel", getlocal("tomorrow_ButtonName"));
    labelWithBacking("tomorrowTimeLabel", "000:00:000");
    labelWithBacking("contestLabel", getlocal("contestButtonFont"));
    labelWithBacking("contestTimeLabel", "000:000");
    labelWithBacking("peakLabel", getlocal("worldButtonFont"));
    labelWithBacking("peakTimeLabel", "000:000");
}

void MainAutoChangeUi::init() {
    BaseUi::init();
    // The layout position of the award panel must be read before the column walk moves anything;
    // both coordinates serve as the column's top.
    if (auto* top = field("sysRewardPanel")) anchor_ = top->position();
    for (const char* panel : kPanels)
        if (auto* node = field(panel)) node->setVisible(false);
}

void MainAutoChangeUi::fastTick(double) {
    updateChangeIcon();
}

// Called on each frame while an entry is open, so the pulse starts only on the change from hidden
// to visible. Visibility is therefore tested before it is set; the other order would start no
// pulse.
void MainAutoChangeUi::showEntry(const std::string& panel, const std::string& button, bool startPulse) {
    auto* node = field(panel);
    if (!node) return;
    if (startPulse && !node->isVisible())
        if (auto* target = field(button)) target->runAction(pulse());
    node->setVisible(true);
    node->setPosition(anchor_.x, y_);
}

void MainAutoChangeUi::hideEntry(const std::string& panel, const std::string& button) {
    // The pulse repeats forever, so it has to be stopped here; otherwise the next showing would
    // add a second one on top of it.
    if (auto* target = field(button)) target->stopAllActions();
    if (auto* node = field(panel)) node->setVisible(false);
}

// A null text means the entry has no countdown: the label and its backing disappear together and
// the old string is left alone.
void MainAutoChangeUi::setTimer(const std::string& label, const std::string* text) {
    auto* timer = field(label);
    auto* backing = field(label + "Bg");
    if (timer) timer->setVisible(text != nullptr);
    if (backing) backing->setVisible(text != nullptr);
    if (text) setStringForLabel(label, *text);
}

void MainAutoChangeUi::updateSystemRewards() {
    const auto& reward = SystemReward::instance();
    const nlohmann::json count = reward.getAmount();
    // The list is scanned only when the amount has changed since the last check, although this
    // runs on each frame.
    if (!onValueChange("systemNum", count)) return;
    const nlohmann::json& records = reward.getSystemRewardData();
    // An emptied list leaves the place and the badge as they were.
    if (!records.is_array() || records.empty()) return;
    bool found = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const nlohmann::json& type =
            records[i].is_array() && records[i].size() > 1 ? records[i][1] : nlohmann::json();
        if (engine::numberOf(type) == static_cast<double>(kWorldBossReward)) {
            // Stores how far down the list the first matching record stands, as a percentage:
            // index 5 of 20 records gives 25. Without a match the stored value is not touched, and
            // only the badge is cleared.
            Misc::instance().setRewardWorldNpc(static_cast<double>(i) / static_cast<double>(records.size()) *
                                               100);
            found = true;
            break;
        }
    }
    const std::string key =
        commonCfg::isLoaded() ? commonCfg::instance().text("expeditionWorldNpcTipName") : std::string();
    // The badge name comes from the configuration; the fixed name stands in when the configuration
    // is not loaded or its text is empty.
    RedPointCenter::instance().set(key.empty() ? "TipsWorldBossRedPoint" : key, found);
}

void MainAutoChangeUi::updateChangeIcon() {
    // The walk starts afresh from the top on each frame, so an entry that closes lets the ones
    // below move up at once.
    y_ = anchor_.y;
    const double now = static_cast<double>(base().serverTime);

    // The award centre: always shown, placed the first time.
    if (auto* reward = field("sysRewardPanel")) {
        // The position is set once, but the height below is subtracted on each frame, since the
        // other entries depend on it.
        if (!rewardPlaced_) {
            reward->setVisible(true);
            reward->setPosition(anchor_);
            rewardPlaced_ = true;
        }
        y_ -= reward->contentSize().height;
    }

    updateSystemRewards();

    // The world boss.
    const nlohmann::json& boss = Expendition::instance().getWorldNpcData();
    // Without a numeric "st" the boss entry stays closed. With a start of 10000 and the fallback
    // lead of 600, it opens at 9400 if the gate agrees.
    const auto start = engine::numberOf(engine::member(boss, "st"));
    const double advance = static_cast<double>(worldBaseCfg::showadvance().value_or(600));
    const bool bossOpen = FeatureGate::check({.levelKey = "worldNpcNeedLevel",
                                              .absentLevel = 0,
                                              .switchKey = "funWBoss",
                                              .absentSwitchIsOn = true})
                              .open() &&
                          start && now >= *start - advance;
    if (bossOpen) {
        showEntry("worldBossPanel", "worldBossButton", true);
        const double left = *start - now;
        double offset = 0;
        // At exactly the start time the timer still reads "00:00"; it goes away once the
        // difference turns negative.
        if (left >= 0) {
            const auto r = static_cast<long long>(left);
            const std::string text = minutesAndSeconds((r % 3600) / 60, r % 60);
            setTimer("worldBossTimeLabel", &text);
        } else {
            setTimer("worldBossTimeLabel", nullptr);
            offset = kStartedOffset;
        }
        // An entry 100 high normally moves the next one down by 100, but by 70 once started,
        // because its timer no longer takes up room.
        if (auto* panel = field("worldBossPanel")) y_ -= panel->contentSize().height - offset;
    } else {
        hideEntry("worldBossPanel", "worldBossButton");
    }

    // The next-day gift has its entry elsewhere.
    if (auto* tomorrow = field("tomorrowPanel")) tomorrow->setVisible(false);

    // For other types the walk ends here, and the two panels below keep the hidden state init gave
    // them.
    if (type_ != 0) return;

    // The camp battle.
    bool contestOpen = false;
    double contestOffset = 0;
    std::optional<std::string> countdown;
    if (SwitchRecord::instance().isOn("funCountry", false)) {
        if (CountryBattleTopUi::checkActiveIsOpen()) {
            // While the battle is active, the entry also needs an end time to be shown, and it
            // carries no timer.
            contestOpen = CountryBattleActiveUi::overTime().has_value();
            contestOffset = kStartedOffset;
        } else if (auto text = CountryBattleActiveUi::ShowTime()) {
            contestOpen = true;
            // Keeps the last five characters, so "00:08:30" becomes "08:30"; a shorter text is
            // used whole.
            countdown = text->size() > 5 ? text->substr(text->size() - 5) : *text;
        }
    }
    if (contestOpen) {
        showEntry("contestPanel", "contestButton", true);
        setTimer("contestTimeLabel", countdown ? &*countdown : nullptr);
        if (auto* panel = field("contestPanel")) y_ -= panel->contentSize().height - contestOffset;
    } else if (auto* panel = field("contestPanel"); panel && panel->isVisible()) {
        hideEntry("contestPanel", "contestButton");
    }

    // The peak war.
    bool peakOpen = false;
    double peakOffset = 0;
    std::optional<std::string> peakTimer;
    if (FeatureGate::check(
            {.levelKey = "serverBattleNeedLevel", .zeroCloses = true, .switchKey = "funGcountry"})
            .open()) {
        // The result drives three cases: 0 shows the entry without a timer, a positive value is
        // the countdown in seconds (125 gives "02:05"), and a negative one leaves it closed.
        const double p = CountryBattleCountdownUi::checkPeakWarTime(true);
        if (p == 0) {
            peakOpen = true;
            peakOffset = kStartedOffset;
        } else if (p > 0) {
            peakOpen = true;
            const auto seconds = static_cast<long long>(p);
            peakTimer = minutesAndSeconds(seconds / 60, seconds % 60);
        }
    }
    if (peakOpen) {
        showEntry("peakPanel", "peakButton", true);
        setTimer("peakTimeLabel", peakTimer ? &*peakTimer : nullptr);
        if (auto* panel = field("peakPanel")) y_ -= panel->contentSize().height - peakOffset;
    } else if (auto* panel = field("peakPanel"); panel && panel->isVisible()) {
        hideEntry("peakPanel", "peakButton");
    }
}

void MainAutoChangeUi::sysRewardButtonClick() {
    SceneDialogs::open("AwardCenterDialog");
    mainUiClickCount(19);
}

void MainAutoChangeUi::worldBossButtonClick() {
    SceneDialogs::open("WorldNpcDialog");
}

void MainAutoChangeUi::tomorrowButtonClick() {
    // The click is counted before the condition, so a press that opens no dialog still counts.
    mainUiClickCount(20);
    if (Misc::instance().getLeadData() == kNoPendingLead) SceneDialogs::open("TomorrowRewardsDialog");
}

void MainAutoChangeUi::contestButtonClick() {
    MainUiEntries::campBattle(requests());
}

void MainAutoChangeUi::peakButtonClick() {
    MainUiEntries::peakWar(requests());
}
