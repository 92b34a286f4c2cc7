/*
 * Fills the ranking once, when the dialog opens, and takes no later changes of the record. `init`
 * writes the captions, puts the player's own row in its unranked state and makes the list; it then
 * calls `showRows`, which walks the ranking a single time to add the cells and to find the
 * player's own row. Both come from the same record, so they agree with each other.
 */
#include "app/ui/worldNpc/WorldNpcRankDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/worldNpc/WorldNpcRankLabelCellUi.h"
#include "app/ui/worldNpc/WorldNpcRecord.h"
#include "app/ui/worldNpc/WorldNpcRewardDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, WorldNpcRankDialog);

WorldNpcRankDialog::WorldNpcRankDialog() : BaseDialog(uiPath("worldNpc", "WorldNpcRankDialog")) {
    FLEET_HANDLERS(WorldNpcRankDialog, rewardButtonClick);
}

void WorldNpcRankDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("CommonNewUi"))) {
        frame->setTitle(getlocal("worldNpc_rankingTitle"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    // The header's third column holds label 4 and its fourth label 3 (the layout's order).
    setLocalStringForLabel("rankingLabel1", "worldNpc_rankingTitle1");
    setLocalStringForLabel("rankingLabel2", "worldNpc_rankingTitle2");
    setLocalStringForLabel("rankingLabel3", "worldNpc_rankingTitle3");
    setLocalStringForLabel("rankingLabel4", "level");
    setShown(findField("mylabelPanel"), true);
    setShown(findField("mylabelPanelForServerBattle"), false);
    // This unranked state has to be set before `showRows`, which overwrites the four labels only
    // when a row matches. With a rank of 12 and ten rows listed, "norank" and the blanks stay.
    setLocalStringForLabel("myrankLabel1", "norank");
    for (const char* label : {"myrankLabel2", "myrankLabel3", "myrankLabel4"})
        setStringForLabel(label, "");
    setLocalStringForButton("rewardButton", "worldNpc_RankingRewardTitle");
    if (auto* panel = field("listviewPanel")) {
        const engine::Size cell =
            BaseUi::getStaticSize("WorldNpcRankLabelCellUi", WorldNpcRankLabelCellUi::kPath);
        listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
    showRows();
}

void WorldNpcRankDialog::showRows() {
    const nlohmann::json& record = WorldNpcRecord::current();
    const auto rows = WorldNpcRecord::rankRows(record);
    const auto ownRank = WorldNpcRecord::rank(record);
    for (const auto& row : rows) {
        if (listView_) listView_->addCell(BaseUi::make<WorldNpcRankLabelCellUi>(row));
        // A row carries its rank as text and the record as a number, so the number is turned into
        // text: 3 matches "3" but not "03".
        if (!ownRank || row.rank != std::to_string(*ownRank)) continue;
        setStringForLabel("myrankLabel1", row.rank);
        setStringForLabel("myrankLabel2", row.name);
        setStringForLabel("myrankLabel3", row.level);
        setStringForLabel("myrankLabel4", utilsNumTranslateThousand(row.damage));
    }
}

void WorldNpcRankDialog::rewardButtonClick() {
    BaseUi::make<WorldNpcRewardDialog>()->show();
}
