/*
 * Builds a list with one gift-pack cell per VIP level and links the two buttons to the recharge
 * and VIP screens. Binding the nodes measures the cell layout, creates the list in the reward
 * panel and gives it one factory per level, and each cell then looks after its own pack.
 */
#include "app/ui/active/recharge/VipPrivilegeUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/recharge/VipPrivilegeCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, VipPrivilegeUi);

VipPrivilegeUi::VipPrivilegeUi() : BaseUi(uiPath("active", "VipPrivilegeUi")) {
    FLEET_HANDLERS(VipPrivilegeUi, GoToChargeButtonClick, GetButtonClick);
}

void VipPrivilegeUi::bindUiNode() {
    if (auto* panel = field("rewardPanel")) {
        const engine::Size cell =
            BaseUi::getStaticSize("VipPrivilegeCellUi", uiPath("active", "VipPrivilegeCellUi"));
        list_ = ListView::create(*panel, cell.width, cell.height, 2);
        // The bound is inclusive and level 0 has a cell too, so a highest level of 10 gives 11
        // cells. Each factory copies its level, because the loop variable does not outlive the
        // loop.
        for (long long level = 0; level <= vipCfg::highestLevel(); ++level)
            list_->addCell([level]() -> std::shared_ptr<engine::Node> {
                return BaseUi::make<VipPrivilegeCellUi>(level);
            });
    }
}

void VipPrivilegeUi::bindLocalString() {
    setLocalStringForLabel("desc1Label", "privilegeinfo1");
    setLocalStringForLabel("desc2Label", "privilegeinfo2");
    setLocalStringForButton("GoToChargeButton", "GrowthPlanGoToChage");
    setLocalStringForButton("GetButton", "privilegeinfo3");
    setLocalStringForLabel("leftTimeTitleLabel", "limtankalltime");
    setLocalStringForLabel("leftTimeLabel", "lastforver");
    activityPage::placeEndlessTimeLine(*this);
}

void VipPrivilegeUi::GoToChargeButtonClick() {
    activityPage::openRecharge();
}

void VipPrivilegeUi::GetButtonClick() {
    BaseDialog::openDialogUi("VipDialog");
}
