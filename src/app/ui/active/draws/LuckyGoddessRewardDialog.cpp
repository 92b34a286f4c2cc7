/*
 * Fills the dialog's panel with a one-column list of point rewards. The constructor fixes the
 * configuration key, and bindUiNode sizes the list by the cell's static size and adds one maker
 * per threshold.
 */
#include "app/ui/active/draws/LuckyGoddessRewardDialog.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/ListView.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/draws/LuckyGoddessRewardCellUi.h"
#include "app/ui/active/draws/LuckyGoddessUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, LuckyGoddessRewardDialog);

LuckyGoddessRewardDialog::LuckyGoddessRewardDialog()
    : BaseUi(uiPath("active", "LuckyGoddessRewardDialog")), pActiveKey_(LuckyGoddessUi::kKey) {}

void LuckyGoddessRewardDialog::bindUiNode() {
    auto* panel = findField("dialogPanel");
    if (!panel) return;
    const engine::Size cell =
        BaseUi::getStaticSize("LuckyGoddessRewardCellUi", LuckyGoddessRewardCellUi::filePath());
    list_ = ListView::create(*panel, cell.width, cell.height, 1);
    const nlohmann::json& rows =
        engine::member(ActivityCfg::instance().getCfgByKey(pActiveKey_), "pointsReward");
    // Keys are counted rather than iterated: the JSON object orders its keys as text, which would
    // put "10" before "2". A `pointsReward` that is no object gives an empty list.
    const long long n = rows.is_object() ? static_cast<long long>(rows.size()) : 0;
    for (long long i = 1; i <= n; ++i)
        list_->addCell(
            [i]() -> std::shared_ptr<engine::Node> { return BaseUi::make<LuckyGoddessRewardCellUi>(i); });
}
