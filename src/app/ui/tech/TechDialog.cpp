/*
 * Lists the technologies and shows the player's gold and upgrade papers above the per-row
 * upgrades. init() builds a cell for each key, after which the cells follow the models by
 * themselves; fastTick() here covers the two totals and the list's touch setting. That setting
 * lives in Misc, so a change made there takes effect on the next tick.
 */
#include "app/ui/tech/TechDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/models/Tech.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetMoreDialog.h"
#include "app/ui/tech/TechCellUi.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, TechDialog);

TechDialog::TechDialog() : BaseDialog(uiPath("tech", "TechDialog")) {
    FLEET_HANDLERS(TechDialog, getTechPaperButtonClick, btnOneKeyUpClick);
}

void TechDialog::bindLocalString() {
    setLocalStringForButton("getTechPaperButton", "tech_getPaper");
    setLocalStringForButton("btnOneKeyUp", "tech_oneKeyUp");
}

void TechDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) frame->setTitle(getlocal("tech_title"));
    // The list does not react to touch while the player is still before the last compulsory guide
    // step. The value is set before the panel check, so it is up to date even if the list is not
    // built.
    Misc::instance().setTechListViewTouch(!Player::instance().tutorial().beforeLastCompulsoryGuide());
    auto* panel = field("techListView");
    if (!panel) return;
    const engine::Size row = BaseUi::getStaticSize("TechCellUi", uiPath("tech", "TechCellUi"));
    listView_ = ListView::create(*panel, row.width, row.height, 1);
    int place = 0;
    for (const std::string& key : Tech::getTechKeys()) {
        auto cell = BaseUi::make<TechCellUi>(key);
        // The cells are created at once, unlike lists filled by builder functions, so the map is
        // complete when it is published below. Places count from 1 in getTechKeys() order.
        allCells_[++place] = cell;
        listView_->addCell(cell);
    }
    setUserField("allCells", allCells_);
    listView_->setTouchEnabled(Misc::instance().getTechListViewTouch());
}

void TechDialog::getTechPaperButtonClick() {
    BaseUi::make<CommonGetMoreDialog>(kGetMorePapers)->show();
}

void TechDialog::btnOneKeyUpClick() {
    // The request carries no technology key and checks no cost here, in contrast to a row's own
    // button.
    requests().techAutoUpgrade(onSuccess(
        [](const nlohmann::json&) { CommonDialogTool::tips(getlocal("techCenter_autoupgrade_success")); }));
}

void TechDialog::fastTick(double) {
    const long long gold = Player::instance().gold();
    const long long papers = Storage::instance().getItemNumById(std::string(kPaperItem));
    // Gold and papers are watched under separate names, so a change in one does not rewrite the
    // other's label.
    onValueChange("gold", gold, [&] { setStringForLabel("goldLabel", std::to_string(gold)); });
    onValueChange("papers", papers, [&] { setStringForLabel("itemCountabel", std::to_string(papers)); });
    // listView_ is null if the layout had no panel for it; the totals are still kept up to date.
    if (listView_) listView_->setTouchEnabled(Misc::instance().getTechListViewTouch());
}
