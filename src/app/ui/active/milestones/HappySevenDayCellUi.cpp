/*
 * Fills one festival day row and handles its two claims. Texts and reward icons are placed once,
 * when the nodes are bound, from the configuration as it is then, while the buttons are worked out
 * again on each tick from the activity state. Left and right share one path, told apart by Slot,
 * whose number is both the claim's key in the state and an argument of the request. A claim sets
 * no button itself: a later tick does, once it reads a changed state.
 */
#include "app/ui/active/milestones/HappySevenDayCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/HappySevenDayUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, HappySevenDayCellUi, int);
static const DevOpener devOpener{"HappySevenDayCellUi",
                                 {.arguments = {{"day", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

constexpr double kDaySeconds = 86400;

const nlohmann::json& config() {
    // Looked up on each call and not kept, so the configuration read is the one that stands at
    // that moment.
    return ActivityCfg::instance().getCfgByKey(HappySevenDayUi::kKey);
}

const nlohmann::json& dayRecord(int day) {
    // Days are keyed by their decimal text, so day 3 reads rewards["3"].
    return engine::member(engine::member(config(), "rewards"), std::to_string(day));
}

std::string firstItem(const nlohmann::json& rewards) {
    // The rewards are one text split at "|"; the row shows an icon for the first item only, and
    // none when the text is empty.
    const auto items = Split(engine::textOr(rewards, ""), "|");
    return items.empty() ? std::string() : items.front();
}

}  // namespace

std::string HappySevenDayCellUi::filePath() {
    return uiPath("active", "HappySevenDayCellUi");
}

HappySevenDayCellUi::HappySevenDayCellUi(int day) : BaseListViewCellUi(filePath()), day_(day) {
    FLEET_HANDLERS(HappySevenDayCellUi, leftButtonClick, rightButtonClick);
    setName("day " + std::to_string(day_));
}

void HappySevenDayCellUi::bindUiNode() {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(HappySevenDayUi::kKey);
    // Day 1 falls on the start time itself, so day 3 is st + 2 * 86400, which is st + 172800
    // seconds.
    const auto date = activityPage::localMonthDay(engine::numberOrTextOr(engine::member(state, "st"), 0) +
                                                  (day_ - 1) * kDaySeconds);
    setStringForLabel("leftLabel", getlocal("festivalReward1", {date.month, date.day}));
    const nlohmann::json& record = dayRecord(day_);
    setStringForLabel("rightLabel",
                      getlocal("festivalReward2", {engine::valueText(engine::member(record, "viplevel"))}));
    const std::pair<const char*, const char*> cells[] = {{"leftItemPanel", "r"}, {"rightItemPanel", "vipr"}};
    for (const auto& [panelField, rewardField] : cells) {
        const std::string item = firstItem(engine::member(record, rewardField));
        if (auto* panel = field(panelField); panel && !item.empty())
            panel->addChild(BaseUi::make<CommonItemCellUi>(item, std::nullopt, std::nullopt, true));
    }
}

// With mark at 3, day 4 is to come, day 3 is claimable or claimed, and day 2 is claimed or missed.
// An absent mark reads as 0, which leaves day 1 and later to come.
HappySevenDayCellUi::SlotState HappySevenDayCellUi::slotState(Slot slot) const {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(HappySevenDayUi::kKey);
    const double mark = engine::numberOrTextOr(engine::member(state, "mark"), 0);
    if (mark < day_) return SlotState::ToCome;
    const nlohmann::json& claims = engine::member(engine::member(state, "hadget"), std::to_string(day_));
    const bool claimed =
        engine::numberOrTextOr(engine::member(claims, std::to_string(static_cast<int>(slot))), 0) == 1;
    // Tested before the day is compared, so a past day that was claimed shows as claimed and not
    // as missed.
    if (claimed) return SlotState::Claimed;
    return mark == day_ ? SlotState::Claimable : SlotState::Missed;
}

void HappySevenDayCellUi::showSlot(const std::string& buttonField, SlotState state) {
    // A day to come shares its title with a claimable one; only the disabling below tells them
    // apart.
    const char* title = state == SlotState::Claimed  ? "festivalBtnState2"
                        : state == SlotState::Missed ? "festivalBtnState3"
                                                     : "festivalBtnState1";
    setLocalStringForButton(buttonField, title);
    setButtonDisable(field<engine::Button>(buttonField), state != SlotState::Claimable);
}

void HappySevenDayCellUi::fastTick(double) {
    // Without this return an absent state would read as mark 0 and set both buttons back to a day
    // to come.
    if (!Activity::instance().getActivityDataByKey(HappySevenDayUi::kKey).is_object()) return;
    const SlotState free = slotState(Slot::Free);
    // The two slots are remembered under separate names, so a change of one does not redraw the
    // other.
    if (onValueChange("slot1", static_cast<int>(free))) showSlot("leftButton", free);
    const SlotState vip = slotState(Slot::Vip);
    if (onValueChange("slot2", static_cast<int>(vip))) showSlot("rightButton", vip);
}

void HappySevenDayCellUi::getRewardMethon(Slot slot) {
    // An absent configuration would give a required level of 0 and let the press through, so it
    // ends here.
    if (!config().is_object()) return;
    if (!FeatureGate::enter({.level = engine::numberOrTextOr(engine::member(config(), "level_require"), 0),
                             .levelRefusal = "festivalTips"}))
        return;
    // The VIP level must be at least the day's: with viplevel 3, VIP 2 gets the tip and VIP 3 goes
    // on to the request.
    if (slot == Slot::Vip && static_cast<double>(Player::instance().vip()) <
                                 engine::numberOrTextOr(engine::member(dayRecord(day_), "viplevel"), 0)) {
        CommonDialogTool::tips(getlocal("error_vipNotEnough"));
        return;
    }
    // The reply handler captures nothing of the row, so it does not depend on the row still
    // existing when the answer comes.
    GameRequests::unguarded().getActiveFestivalrewards(
        std::to_string(day_), static_cast<int>(slot), onSuccess([](const nlohmann::json& data) {
            BaseUi::make<CommonRewardNewUi>(engine::valueText(engine::member(data, "rewards")))->show();
        }));
}

void HappySevenDayCellUi::leftButtonClick() {
    getRewardMethon(Slot::Free);
}

void HappySevenDayCellUi::rightButtonClick() {
    getRewardMethon(Slot::Vip);
}
