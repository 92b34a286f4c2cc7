/*
 * Builds the festival page and keeps its header current. The list is created when the nodes are
 * bound, and the day rows are added once the configuration is an object, either right then or on a
 * later tick. After that each tick reads only the activity state for the window, the countdown and
 * the VIP level. Rows look up their own data by day number, so the page hands them nothing else.
 */
#include "app/ui/active/milestones/HappySevenDayUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/HappySevenDayCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, HappySevenDayUi);

HappySevenDayUi::HappySevenDayUi() : BaseUi(uiPath("active", "HappySevenDayUi")) {
    FLEET_HANDLERS(HappySevenDayUi, chargeButtonClick);
}

void HappySevenDayUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("active_vipTitle", "festivalvipTitle");
    setLocalStringForButton("chargeButton", "GrowthPlanGoToChage");
    // The value labels start empty, so no layout text shows before the first state arrives.
    setStringForLabel("active_time", "");
    setStringForLabel("alltimeLable", "");
    setStringForLabel("active_vipNum", "");
}

void HappySevenDayUi::bindUiNode() {
    activityPage::titleInPlaceOf(*this, "TitleLable", "limActivity_festival");
    if (auto* panel = field("contentPanel")) {
        const engine::Size row =
            BaseUi::getStaticSize("HappySevenDayCellUi", HappySevenDayCellUi::filePath());
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
    // Must follow the creation of the list: the build runs only once, and without a list it would
    // add no rows.
    buildFromConfig();
}

void HappySevenDayUi::buildFromConfig() {
    const nlohmann::json& config = ActivityCfg::instance().getCfgByKey(kKey);
    // Called on each tick, so built_ keeps the rows from being added twice.
    if (built_ || !config.is_object()) return;
    built_ = true;
    if (auto* description = field<engine::Label>("activityDescLabel")) {
        description->setString(
            getlocal("festivalDes", {engine::valueText(engine::member(config, "level_require"))}));
        changeLabel2Rich(description);
    }
    // The count stands for the day numbers: 7 entries give rows for days 1 to 7, so the keys must
    // run from 1 without gaps.
    days_ = static_cast<int>(engine::objectOr(engine::member(config, "rewards")).size());
    if (!list_) return;
    for (int day = 1; day <= days_; ++day)
        list_->addCell(
            [day]() -> std::shared_ptr<engine::Node> { return BaseUi::make<HappySevenDayCellUi>(day); });
}

void HappySevenDayUi::fastTick(double) {
    // A configuration that comes after the page makes the rows on its first frame.
    buildFromConfig();
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    if (!state.is_object()) return;
    setStringForLabel("active_time", activityPage::windowText(state));
    const double left = activityPage::secondsLeft(state);
    // The VIP text is renewed together with the countdown, so a new VIP level shows when the
    // remaining time next changes.
    if (onValueChange("alltimeLable", left)) {
        setStringForLabel("alltimeLable", activityTime(left));
        setStringForLabel("active_vipNum", "VIP" + engine::numberText(Player::instance().vip()));
    }
    if (left <= activityPage::kLastDaySeconds)
        if (auto* label = field<engine::Label>("alltimeLable")) {
            // The shared colour has no alpha, so it is widened here with 255, fully opaque.
            const engine::Color3B red = activityPage::kLastDayColour;
            label->setTextColor({red.r, red.g, red.b, 255});
        }
}

void HappySevenDayUi::chargeButtonClick() {
    activityPage::openRecharge();
}
