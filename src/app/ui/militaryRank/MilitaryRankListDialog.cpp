/*
 * Builds the privilege list and wraps it in a message box. The static entry makes an instance of
 * this class as the box's content, and binding its nodes fills the list from the rank rules. The
 * level is read once, at that moment, so a list already open does not follow a later promotion.
 */
#include "app/ui/militaryRank/MilitaryRankListDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/militaryRank/MilitaryRankListCellUi.h"
#include "app/ui/militaryRank/MilitaryRankListCellUi2.h"
#include "app/ui/militaryRank/MilitaryRankRules.h"
#include "engine/ui/ListView.h"

REGISTER_CLASS(BaseUi, MilitaryRankListDialog);

MilitaryRankListDialog::MilitaryRankListDialog() : BaseUi(uiPath("militaryRank", "MilitaryRankListDialog")) {}

void MilitaryRankListDialog::showList() {
    BaseUi::make<CommonMsgBoxDialog>(
        getlocal("militaryRank_PrivilegeTitle"),
        std::vector<CommonMsgBoxDialog::Button>{
            {.color = "red", .title = getlocal("confirm"), .index = std::nullopt, .pos = 0.5}},
        std::static_pointer_cast<engine::Node>(BaseUi::make<MilitaryRankListDialog>()))
        ->show();
}

void MilitaryRankListDialog::bindUiNode() {
    auto* panel = field("viewListPanel");
    if (!panel) return;
    listView_ = createListView(*panel, 1);
    const long long current = MilitaryRankRules::level();
    bool notYet = false;
    for (long long rank = 1; rank <= MilitaryRankRules::topRank(); ++rank) {
        if (!MilitaryRankRules::privilegeOf(rank)) continue;
        // The flag lets the line in once, before the first unreached privilege. With current rank
        // 3 and privileges at 2, 4 and 5, the list reads 2, the line, 4, 5; with all reached, the
        // line is left out.
        if (rank > current && !notYet) {
            notYet = true;
            BaseUi::make<MilitaryRankListCellUi2>(getlocal("militaryRank_NotYet"))->addToListView(*listView_);
        }
        auto cell = BaseUi::make<MilitaryRankListCellUi>(rank);
        if (rank > current) cell->setOpacity(kDimmed);
        cell->addToListView(*listView_);
    }
}
