/*
 * Lists the rank bands of one reward table, with a cell for each band in the table's order. All
 * the work is in `init`: it needs no reply or boss record, and nothing is redrawn afterwards.
 */
#include "app/ui/worldNpc/WorldNpcRewardDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/worldRewardCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/worldNpc/WorldNpcRewardCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, WorldNpcRewardDialog);

WorldNpcRewardDialog::WorldNpcRewardDialog() : BaseDialog(uiPath("worldNpc", "WorldNpcRewardDialog")) {}

void WorldNpcRewardDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("CommonNewUi"))) {
        frame->setTitle(getlocal("worldNpc_RankingRewardTitle"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    auto* panel = field("listViewPanel");
    if (!panel) return;
    // The list wants its cell size before the first cell exists, so the size is taken from the
    // cell's layout.
    const engine::Size cell = BaseUi::getStaticSize("WorldNpcRewardCellUi", WorldNpcRewardCellUi::kPath);
    listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    for (const auto& band : worldRewardCfg::bands(kShownList))
        listView_->addCell(BaseUi::make<WorldNpcRewardCellUi>(band));
}
