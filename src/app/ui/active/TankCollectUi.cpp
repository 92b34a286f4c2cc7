/*
 * Shows a header, two buttons that open other dialogs, and a scrolling list with one row for each
 * configured step. bindUiNode reads the step keys, creates the list, fills it, and then places the
 * header and sets the button pictures. The list is filled once and not again from here, since the
 * rows read the activity state themselves.
 */
#include "app/ui/active/TankCollectUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/TankCollectCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, TankCollectUi);

TankCollectUi::TankCollectUi() : BaseUi(uiPath("active", "TankCollectUi")) {
    FLEET_HANDLERS(TankCollectUi, chargeButtonClick, handbookButtonClick);
}

void TankCollectUi::bindLocalString() {
    setLocalStringForLabel("activityDescLabel", "tankcollectdes");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("handbookLable", "system_atlas");
    setLocalStringForButton("chargeButton", "buypapergoto");
    // The activity has no end: neither time label counts.
    setLocalStringForLabel("active_time", "lastforver");
    setLocalStringForLabel("alltimeLable", "lastforver");
}

void TankCollectUi::bindUiNode() {
    pSortLvRewardData_ = activityPage::stepKeys(ActivityCfg::instance().getCfgByKey(kKey));
    if (auto* panel = field("Listview")) {
        // The row size comes from the layout file, so the list can be created before there is a
        // row.
        const engine::Size cell = BaseUi::getStaticSize("TankCollectCellUi", TankCollectCellUi::filePath());
        pLevelListView_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
    // Needs both the keys and the list from above; called earlier it would add no rows.
    updateRewardUi();
    // The label's anchor is read before the header is placed and put back afterwards, so that the
    // placement cannot change it. The fallback {0, 0.5} only fills the variable when there is no
    // label.
    const auto* anchor = field("activityDescLabel");
    const engine::Vec2 kept = anchor ? anchor->anchorPoint() : engine::Vec2{0, 0.5};
    activityPage::placeHeaderByGameCfg(*this, {.countdown = "", .window = "titleBg1", .content = "titleBg2"});
    if (auto* label = field("activityDescLabel")) label->setAnchorPoint(kept);
    const std::string folder = platCfg().running().number("isFeelingUi") == 1
                                   ? "ccs/UiImages/mainUiFeelingTop/"
                                   : "ccs/UiImages/mainNewUi/";
    if (auto* button = field<engine::Button>("handbookButton"))
        button->loadTextures(folder + "PokedexButton.png", folder + "PokedexButtonHove.png",
                             folder + "PokedexButton.png", engine::TextureType::Frame);
}

void TankCollectUi::updateRewardUi() {
    if (!pLevelListView_) return;
    pLevelListView_->clear();
    // The key is captured by value because the list keeps the function, which may run after this
    // loop has ended.
    for (const auto& key : pSortLvRewardData_)
        pLevelListView_->addCell(
            [key]() -> std::shared_ptr<engine::Node> { return BaseUi::make<TankCollectCellUi>(key); });
}

void TankCollectUi::chargeButtonClick() {
    BaseDialog::openDialogUi("ShopDialog");
}

void TankCollectUi::handbookButtonClick() {
    BaseDialog::openDialogUi("HandBookDialog");
}
