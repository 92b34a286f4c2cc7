/*
 * Sets up the header once and lists one FaceBookShareCellUi for each reward entry in the share
 * state. The number of rows is fixed when the page is built; the rows look up their own data by
 * entry number. Since the activity has no end, fastTick() writes a fixed text where other pages
 * count down.
 */
#include "app/ui/active/social/FaceBookShareUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/social/FaceBookShareCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, FaceBookShareUi, std::optional<int>);

static const DevOpener devOpener{"FaceBookShareUi",
                                 {.arguments = {{"index", DevOpener::Kind::Number, true}}}};

FaceBookShareUi::FaceBookShareUi(std::optional<int>) : BaseUi(uiPath("active", "FaceBookShareUi")) {}

void FaceBookShareUi::bindLocalString() {
    setLocalStringForLabel("desc1Label", "GrowthPlanCellGet");
    setLocalStringForLabel("itemLabel", "GrowthPlanCellGet");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("activityDescLabel", "facebookshareDes");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_time", "lastforver");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
}

void FaceBookShareUi::bindUiNode() {
    activityPage::placeHeaderByGameCfg(*this, {.countdown = {}, .window = "titleBg1", .content = "titleBg2"});
    if (auto* description = field<engine::Label>("activityDescLabel")) {
        // Anchored three quarters up, so that further lines hang below the title's line.
        const engine::Vec2 at = description->position();
        description->setAnchorPoint({0, 0.75});
        description->setPosition(at);
    }
    auto* panel = field("ListView");
    if (!panel) return;
    const engine::Size row =
        BaseUi::getStaticSize("FaceBookShareCellUi", uiPath("active", "FaceBookShareCellUi"));
    list_ = ListView::create(*panel, row.width, row.height, 1);
    const auto& entries =
        engine::member(Activity::instance().getActivityDataByKey(FaceBookShareCellUi::kKey), "rewards");
    // The entries are counted, not read by key: three entries give rows 1, 2 and 3, so the keys
    // have to run from "1" without gaps. A state without a rewards object gives an empty list.
    const int count = entries.is_object() ? static_cast<int>(entries.size()) : 0;
    for (int entry = 1; entry <= count; ++entry)
        list_->addCell([entry]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<FaceBookShareCellUi>(entry, [] {});
        });
}

void FaceBookShareUi::fastTick(double) {
    // The label is left alone until the share state exists.
    if (Activity::instance().getActivityDataByKey(FaceBookShareCellUi::kKey).is_object())
        setStringForLabel("alltimeLable", getlocal("lastforver"));
}
