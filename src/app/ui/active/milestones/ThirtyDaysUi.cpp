/*
 * Lists the days still to come and keeps that list in step with the state's `num`. Binding places
 * the title and pictures and creates an empty list; rows appear with the first frame that finds a
 * state object. After that the list is rebuilt only when `num` changes, which is why the rows'
 * callback has nothing to do.
 */
#include "app/ui/active/milestones/ThirtyDaysUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/openServiceCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/ThirtyDaysCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, ThirtyDaysUi);

ThirtyDaysUi::ThirtyDaysUi() : BaseUi(uiPath("active", "ThirtyDaysUi")) {}

void ThirtyDaysUi::bindUiNode() {
    // The title becomes a sibling of the plate at the plate's position, so a plate without a
    // parent gets none.
    if (auto* plate = field("Sprite2"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "TirtyDaysTitle");
    const std::string folder = "languageRes/" + getPlatLanguage() + "/newactivity/";
    loadTextureForSprite(field<engine::Sprite>("Sprite5"), folder + "newactivity_7tian.png");
    loadTextureForSprite(field<engine::Sprite>("Sprite3"), folder + "newactivity_ship.png");
    if (auto* panel = field("rewardPanel")) {
        const engine::Size row = BaseUi::getStaticSize("ThirtyDaysCellUi", ThirtyDaysCellUi::filePath());
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
}

// With 4 days claimed and a table of 30 the range is 5 to 30, which makes 26 rows. With all 30
// claimed it is 31 to 30 and the loop adds nothing. The range is set even when the layout gave no
// list, so `firstDay` and `lastDay` hold either way.
void ThirtyDaysUi::buildList(long long claimed) {
    if (list_) list_->clear();
    firstDay_ = claimed + 1;
    lastDay_ = openServiceCfg::dayCount();
    if (!list_) return;
    for (long long day = firstDay_; day <= lastDay_; ++day)
        list_->addCell([day]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<ThirtyDaysCellUi>(static_cast<int>(day), [](int) {});
        });
}

void ThirtyDaysUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    if (!state.is_object()) return;
    const nlohmann::json& num = engine::member(state, "num");
    // A `num` that cannot be read as a number counts as 0, which lists the table from day 1.
    if (onValueChange("thirtyDaysNum", num))
        buildList(engine::wholeNumber(engine::numberOrTextOf(num).value_or(0), "num").value_or(0));
}
