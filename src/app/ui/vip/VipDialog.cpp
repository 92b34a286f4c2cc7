/*
 * Shows one level page and swaps it for another as the arrows step. Opening and both arrows go
 * through showLevel, which changes the level, the page, the arrows and their captions together, so
 * they cannot disagree. The header's button hands over to the recharge screen and closes this one.
 */
#include "app/ui/vip/VipDialog.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/models/Player.h"
#include "app/ui/charge/ChargePlayerVipUi.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/vip/VipShowInfoUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Lifetime.h"

REGISTER_CLASS(BaseUi, VipDialog);

static const DialogOpener dialogOpener{"VipDialog"};

VipDialog::VipDialog() : BaseDialog(uiPath("vip", "VipDialog")) {
    FLEET_HANDLERS(VipDialog, vipLeftButtonClick, vipRightButtonClick);
}

void VipDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("vip_dialog_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    if (auto* header = dynamic_cast<ChargePlayerVipUi*>(findField("chargePlayerVipUi"))) {
        header->setButtonName("recharge");
        header->setButtonCallBack(guarded([this] { openCharge(); }));
    }
    const long long own = Player::instance().vip();
    // A player above the table opens on its last page: level 12 with a highest level of 10 shows
    // 10.
    showLevel(std::clamp(own, 0LL, vipCfg::highestLevel()));
}

void VipDialog::showLevel(long long level) {
    const long long top = vipCfg::highestLevel();
    shownLevel_ = std::clamp(level, 0LL, top);
    // The old page leaves the panel before the new one is added, so two never lie on top of each
    // other. If the layout has no `vipCellPanel`, page_ stays null and page() returns null.
    if (page_) page_->removeFromParent();
    page_.reset();
    if (auto* panel = field("vipCellPanel")) {
        page_ = BaseUi::make<VipShowInfoUi>(shownLevel_);
        panel->addChild(page_);
    }
    // With a highest level of 10, level 0 hides the left pair, level 10 hides the right pair, and
    // level 4 captions them V3 and V5. A hidden caption keeps its old text.
    const bool below = shownLevel_ > 0;
    const bool above = shownLevel_ < top;
    for (const char* name : {"vipLeftButton", "lbLeftVip"})
        if (auto* node = field(name)) node->setVisible(below);
    for (const char* name : {"vipRightButton", "lbRightVip"})
        if (auto* node = field(name)) node->setVisible(above);
    if (below) setStringForLabel("lbLeftVip", "V" + std::to_string(shownLevel_ - 1));
    if (above) setStringForLabel("lbRightVip", "V" + std::to_string(shownLevel_ + 1));
}

void VipDialog::vipLeftButtonClick() {
    // At level 0 this does nothing; without the test the clamp in showLevel would rebuild the same
    // page.
    if (shownLevel_ > 0) showLevel(shownLevel_ - 1);
}

void VipDialog::vipRightButtonClick() {
    if (shownLevel_ < vipCfg::highestLevel()) showLevel(shownLevel_ + 1);
}

void VipDialog::openCharge() {
    BaseDialog::openDialogUi("ChargeDialog");
    close();
}
