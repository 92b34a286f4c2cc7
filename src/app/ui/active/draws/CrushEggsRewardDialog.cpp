/*
 * Shows the point milestones as a list of CrushEggsRewardCellUi rows. The dialog takes only the
 * number of milestones from the configuration; each row reads its own record by its id.
 */
#include "app/ui/active/draws/CrushEggsRewardDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/draws/CrushEggsRewardCellUi.h"
#include "app/ui/active/draws/CrushEggsUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, CrushEggsRewardDialog);

CrushEggsRewardDialog::CrushEggsRewardDialog() : BaseUi(uiPath("active", "CrushEggsRewardDialog")) {}

void CrushEggsRewardDialog::bindUiNode() {
    initLoading();
}

void CrushEggsRewardDialog::initLoading() {
    auto* panel = field("dialogPanel");
    if (!panel) return;
    const engine::Size cell =
        BaseUi::getStaticSize("CrushEggsRewardCellUi", CrushEggsRewardCellUi::filePath());
    list_ = ListView::create(*panel, cell.width, cell.height, 1);
    const nlohmann::json& rows =
        engine::member(ActivityCfg::instance().getCfgByKey(CrushEggsUi::kKey), "pointsRewards");
    // Ids are counted from 1 to the table's size, so the table must be an object with the keys "1"
    // to "n" and no gaps. Three entries give rows 1, 2 and 3; anything but an object gives none.
    const long long n = rows.is_object() ? static_cast<long long>(rows.size()) : 0;
    for (long long i = 1; i <= n; ++i)
        list_->addCell(
            [i]() -> std::shared_ptr<engine::Node> { return BaseUi::make<CrushEggsRewardCellUi>(i); });
}
