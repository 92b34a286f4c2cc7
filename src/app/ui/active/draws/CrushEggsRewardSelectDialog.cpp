/*
 * Fills the "listPanel" node with one item cell for each prize of the egg's current set. The set
 * comes from the live activity state under the egg page's own key, so page and preview read the
 * same data.
 */
#include "app/ui/active/draws/CrushEggsRewardSelectDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/activityPrizeLists.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/ui/active/draws/CrushEggsUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, CrushEggsRewardSelectDialog);

CrushEggsRewardSelectDialog::CrushEggsRewardSelectDialog()
    : BaseUi(uiPath("active", "CrushEggsRewardSelectDialog")) {}

void CrushEggsRewardSelectDialog::bindUiNode() {
    initLoading();
}

void CrushEggsRewardSelectDialog::initLoading() {
    auto* panel = field("listPanel");
    // Without the panel no list is made and list() returns null.
    if (!panel) return;
    list_ = ListView::create(*panel, kCellWidth, kCellHeight, 1, kInARow);
    const nlohmann::json& set =
        activeEggGiftCfg::setFor(Activity::instance().getActivityDataByKey(CrushEggsUi::kKey));
    for (const std::string& reward : prizeLists::rewards(set, prizeLists::Order::Walked))
        list_->addCell(BaseUi::make<CommonItemCellUi>(reward, true, std::nullopt, true));
}
