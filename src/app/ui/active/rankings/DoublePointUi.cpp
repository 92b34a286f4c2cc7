/*
 * Presents the arena double-points page and leads into the arena. init runs initLoading, which
 * stores the activity key and fills in the texts; fastTick then uses that key to refresh the
 * header from the activity's current state. The arena button passes a level gate first, then a
 * server request, and only then opens the dialog.
 */
#include "app/ui/active/rankings/DoublePointUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/FeatureGate.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, DoublePointUi);

DoublePointUi::DoublePointUi() : BaseUi(uiPath("active", "DoublePointUi")) {
    // `tankinfoButton` over the arena's picture has no handler: a tap on it does nothing.
    FLEET_HANDLERS(DoublePointUi, FigntlingButtonClick);
}

void DoublePointUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
}

void DoublePointUi::init() {
    BaseUi::init();
    initLoading();
}

// index_ is empty until this runs, and fastTick looks the state up by it.
void DoublePointUi::initLoading() {
    index_ = kKey;
    setLocalStringForButton("FigntlingButton", "arenapoint_goto_Btn");
    desc_ = getlocal("doublePoint_arena_content");
    setStringForLabel("activityDescLabel", desc_);
    // Converted after the text is set, since the rich version is made from the label.
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
    activityPage::titleInPlaceOf(*this, "TitleLable", "limActivity_arenapoint");
}

void DoublePointUi::fastTick(double) {
    activityPage::refreshHeader(*this, Activity::instance().getActivityDataByKey(index_), true);
}

void DoublePointUi::FigntlingButtonClick() {
    // A refusal ends here, so no request is sent. absentLevel supplies level 12 when the key
    // yields none.
    if (!FeatureGate::enter({.levelKey = "jingjiNeedLevel",
                             .absentLevel = kArenaLevel,
                             .levelRefusal = "buildingOpenlevelUnlock"}))
        return;
    // The arena opens only from the success callback, and the user guide moves on after that. The
    // callback captures nothing, so it does not depend on this page still existing.
    requests().getranksection(nlohmann::json::object(), onSuccess([](const nlohmann::json&) {
                                  SceneDialogs::open("ArenaDialog");
                                  setNextUserLead();
                              }));
}
