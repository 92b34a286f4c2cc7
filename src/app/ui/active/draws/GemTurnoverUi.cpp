/*
 * Builds the day cards in their panels and keeps the claim row in step with the activity data. The
 * cards turn themselves; only the last one gets a callback, lastDayBack, which works out
 * claimValue_ once that card lies face up. fastTick redraws the claim row when the count of day
 * entries or the claimed flag changes. The claim button sends its request only with claimValue_
 * above 0, so it depends on that callback having run.
 */
#include "app/ui/active/draws/GemTurnoverUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/draws/GemTurnoverCellUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, GemTurnoverUi);

GemTurnoverUi::GemTurnoverUi() : BaseUi(uiPath("active", "GemTurnoverUi")) {
    FLEET_HANDLERS(GemTurnoverUi, receiveButtonClick);
}

void GemTurnoverUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("getGoldLabel", "turnover_getGold");
}

// The framework binds the texts after the nodes: the emptied texts come before the build that fills them.
void GemTurnoverUi::bindUiNode() {
    for (const char* label : {"active_time", "activityDescLabel", "alltimeLable", "receiveInfoLabel"})
        setStringForLabel(label, "");
    if (auto* button = field<engine::Button>("receiveButton")) button->setTitleText("");
    initLoading();
}

void GemTurnoverUi::initLoading() {
    const nlohmann::json& cfg = ActivityCfg::instance().getCfgByKey(kKey);
    setStringForLabel("activityDescLabel", getlocal("turnoverDes", {engine::member(cfg, "gemBase")}));
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
    activityPage::titleInPlaceOf(*this, "TitleLable", "limActivity_turnover");
    for (int day = 1; day <= GemTurnoverCellUi::kLastDay; ++day) {
        auto* panel = field("card" + std::to_string(day) + "Panel");
        // A missing panel skips its card, so an index in cards_ equals the day less one only while
        // all panels before it exist.
        if (!panel) continue;
        GemTurnoverCellUi::Callback back;
        if (day == GemTurnoverCellUi::kLastDay) back = guarded([this] { lastDayBack(); });
        auto card = BaseUi::make<GemTurnoverCellUi>(day, std::move(back));
        card->setAnchorPoint({0.5, 0.5});
        card->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
        panel->addChild(card);
        cards_.push_back(card);
    }
}

std::string GemTurnoverUi::sevenCharacters(const nlohmann::json& state) {
    const nlohmann::json& numbers = engine::member(state, "dayNum");
    const int today =
        static_cast<int>(engine::wholeOrTextOf(engine::member(state, "mark"), "turnover.mark").value_or(0));
    std::string text;
    for (int day = kDigitDays; day >= 1; --day) {
        const auto number =
            engine::wholeOrTextOf(engine::member(numbers, std::to_string(day)), "turnover.dayNum");
        if (number)
            text += std::to_string(*number);
        else
            text += day <= today ? "0" : "?";
    }
    return text;
}

// Builds the number from day 7 down, shifting by ten each time, so a missed day keeps its place as
// a 0. Days 7 to 1 holding 1 to 7 give 1234567, and a day 8 number of 3 makes the claim value
// 3703701. Without a day 8 number the product is 0 and nothing can be claimed.
void GemTurnoverUi::lastDayBack() {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    setStringForLabel("receiveInfoLabel", sevenCharacters(state));
    double number = 0;
    for (int day = kDigitDays; day >= 1; --day)
        number = number * 10 + static_cast<double>(GemTurnoverCellUi::dayNumber(day));
    claimValue_ = number * static_cast<double>(GemTurnoverCellUi::dayNumber(GemTurnoverCellUi::kLastDay));
}

void GemTurnoverUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    if (!state.is_object()) return;
    activityPage::refreshHeader(*this, state, true);
    const nlohmann::json& numbers = engine::member(state, "dayNum");
    // The pair acts as one change key, for example [5, 0] for five day entries and no claim yet; a
    // change in either part redraws the row.
    const nlohmann::json row = {numbers.is_object() ? numbers.size() : 0,
                                engine::numberOrTextOf(engine::member(state, "isAward")).value_or(0)};
    if (onValueChange("claimRow", row)) updateClaimRow(state);
}

// Chooses the button's caption and state. Once day 8 has its number the button is open until
// claimed, and the digits are left to lastDayBack.
void GemTurnoverUi::updateClaimRow(const nlohmann::json& state) {
    const bool claimed = engine::numberOrTextOf(engine::member(state, "isAward")) == 1.0;
    auto* button = field<engine::Button>("receiveButton");
    if (GemTurnoverCellUi::dayNumber(GemTurnoverCellUi::kLastDay) > 0) {
        setLocalStringForButton("receiveButton",
                                claimed ? "turnoverReceiveBtnName3" : "turnoverReceiveBtnName1");
        setButtonDisable(button, claimed);
        return;
    }
    setStringForLabel("receiveInfoLabel", sevenCharacters(state));
    const int today = GemTurnoverCellUi::currentDay();
    // On the last day without its number the claim caption already shows, though the button stays
    // disabled. Earlier days show the days left: on day 5 that is 8 - 5 = 3.
    if (today >= GemTurnoverCellUi::kLastDay)
        setLocalStringForButton("receiveButton",
                                claimed ? "turnoverReceiveBtnName3" : "turnoverReceiveBtnName1");
    else if (button)
        button->setTitleText(getlocal("turnoverReceiveBtnName2", {GemTurnoverCellUi::kLastDay - today}));
    setButtonDisable(button, true);
}

void GemTurnoverUi::receiveButtonClick() {
    // claimValue_ stays 0 until the last card has reported, so a tap during that card's roll gets
    // this tip even if its number has already arrived.
    if (claimValue_ <= 0) {
        CommonDialogTool::tips(getlocal("turnoverNotGold"));
        return;
    }
    // The 1 asks for the claim; the day cards send 0 through the same request to turn a card.
    requests().getTurnoverRewards(
        1, onSuccess([](const nlohmann::json& data) {
            BaseUi::make<CommonRewardNewUi>(engine::textOr(engine::member(data, "rewards")))->show();
        }));
}
