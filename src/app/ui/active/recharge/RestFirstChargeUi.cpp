/*
 * Presents an activity with a title, fixed texts and a button to the recharge screen. The texts
 * are set once during binding, and only the header is refreshed from the activity state, on every
 * frame. The page keeps no state of its own, so a new activity state shows on the next frame.
 */
#include "app/ui/active/recharge/RestFirstChargeUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, RestFirstChargeUi, std::optional<std::string>);

static const DevOpener devOpener{"RestFirstChargeUi",
                                 {.arguments = {{"unused", DevOpener::Kind::Text, true}}}};

RestFirstChargeUi::RestFirstChargeUi(std::optional<std::string>)
    : BaseUi(uiPath("active", "RestFirstChargeUi")) {
    FLEET_HANDLERS(RestFirstChargeUi, rechargeButtonClick);
}

void RestFirstChargeUi::bindUiNode() {
    activityPage::titleInPlaceOf(*this, "activetitleLabel", "limActivity_resetcharge");
}

void RestFirstChargeUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("activityDescLabel", "restfirstDes");
    // The text must already be in the label when it is converted, so this stays after the line
    // that sets it.
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("rechargeButton", "GrowthPlanGoToChage");
}

void RestFirstChargeUi::fastTick(double) {
    activityPage::refreshHeader(*this, Activity::instance().getActivityDataByKey(kKey), true);
}

void RestFirstChargeUi::rechargeButtonClick() {
    activityPage::openRecharge();
}
