/*
 * Builds a centred dialog over the whole window and fills its list with one DefenseOilRewardUi row
 * for each wave the reward config names as paying items.
 */
#include "app/ui/defenseOil/DefenseOilRewardDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/defenceRewardCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/defenseOil/DefenseOilRewardUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"

REGISTER_CLASS(BaseUi, DefenseOilRewardDialog);

DefenseOilRewardDialog::DefenseOilRewardDialog()
    : BaseDialog(uiPath("defenseOil", "DefenseOilRewardDialog")) {
    FLEET_HANDLERS(DefenseOilRewardDialog, closeBtn2Click);
}

void DefenseOilRewardDialog::init() {
    BaseDialog::init();
    const engine::Size screen = engine::Director::instance().winSize();
    if (auto* root = findField("rootPanel")) root->setContentSize(screen);
    if (auto* box = findField("dialogPanel")) {
        box->setAnchorPoint({0.5, 0.5});
        box->setPosition(screen.width / 2, screen.height / 2);
    }
    setLocalStringForLabel("titleLabel", "systemRewardTitle2");
    setLocalStringForButton("closeButton", "confirm");
    // Without this panel the dialog still opens, but listView_ stays null, so a caller of
    // listView() must check it.
    auto* panel = findField("listViewPanel");
    if (!panel) return;
    // The cell size comes from the row's layout, because the list needs it before any row exists.
    const engine::Size cell =
        BaseUi::getStaticSize("DefenseOilRewardUi", BaseUi::uiPath("defenseOil", "DefenseOilRewardUi"));
    listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    // The wave is captured by value, so a maker stays valid after the loop has ended.
    for (int wave : defenceRewardCfg::wavesWithItems())
        listView_->addCell(
            [wave]() -> std::shared_ptr<engine::Node> { return BaseUi::make<DefenseOilRewardUi>(wave); });
}
