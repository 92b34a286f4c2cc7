/*
 * Builds the recharge screen and keeps its product list current. `init` dresses the frame and
 * header and makes an empty list that shows a loading text; the rows come later, when `fastTick`
 * sees the product table or the permanent card's ownership change and calls `loadVipListView`. A
 * row's tap runs through `onPositionClick` into the one `ChargePurchase` of the screen, so all
 * rows share its click interval.
 */
#include "app/ui/charge/ChargeDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gemCfg.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Shop.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/charge/ChargeCellUi.h"
#include "app/ui/charge/ChargePlayerVipUi.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ChargeDialog);

static const DialogOpener dialogOpener{"ChargeDialog"};

namespace {

constexpr double kNarrower = 5;

bool onIos() {
    const auto target = PlatformManager::instance().target();
    return target == engine::TargetPlatform::IPhone || target == engine::TargetPlatform::IPad;
}

}  // namespace

ChargeDialog::ChargeDialog() : BaseDialog(uiPath("charge", "ChargeDialog")) {}

void ChargeDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("charge_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    const engine::Size cell = BaseUi::getStaticSize("ChargeCellUi", uiPath("charge", "ChargeCellUi"));
    const bool twOnIos = getPlatLanguage() == "tw" && onIos();
    // Without the panel `listView_` stays null, and `loadVipListView` stops after emptying its
    // cell map.
    if (auto* panel = field(twOnIos ? "vipInfoTwListView" : "vipInfoListView")) {
        listView_ = ListView::create(*panel, twOnIos ? cell.width : cell.width - kNarrower, cell.height, 1);
        listView_->setEmptyMessage(getlocal("loading"));
    }
    if (auto* header = dynamic_cast<ChargePlayerVipUi*>(findField("chargePlayerVipUi"))) {
        header->setButtonName("vip_title");
        header->setButtonCallBack(guarded([this] { openVip(); }));
    }
    setDelayEnabled(true);
}

void ChargeDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi")))
        frame->setTitle(getlocal("charge_title"));
}

void ChargeDialog::openVip() {
    BaseDialog::openDialogUi("VipDialog");
    close();
}

void ChargeDialog::loadVipListView() {
    productCells_.clear();
    // The emptied map is published at once, so the field does not go on naming cells of the
    // previous build.
    setUserField(kCellsField, productCells_);
    if (!listView_) return;
    listView_->clear();
    const auto buy = guarded([this](const std::string& key) { onPositionClick(key); });
    int place = 0;
    for (const std::string& key : gemCfg::packsInOrder(Shop::instance().ownsPermanentCard())) {
        // Skipped before the place is counted, so the shown rows are numbered 1, 2, 3 without a
        // gap.
        if (key == kOneYuanPack) continue;
        const int index = ++place;
        // The row is made when the list runs this function, and only then does it enter
        // `productCells_` and the published field; until that moment its index is absent.
        listView_->addCell(guarded([this, key, index, buy]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<ChargeCellUi>(key, [buy, key] { buy(key); });
            productCells_[index] = cell;
            setUserField(kCellsField, productCells_);
            return cell;
        }));
    }
}

void ChargeDialog::onPositionClick(const std::string& productKey) {
    purchase_.buy(productKey);
}

void ChargeDialog::fastTick(double) {
    if (onValueChange("key", static_cast<long long>(gemCfg::table().data().size()))) {
        loadVipListView();
        // Records the ownership this build already used, so the check below does not build the
        // same list again on the next tick.
        onValueChange("keyforever", Shop::instance().ownsPermanentCard() ? 1 : 0);
        return;
    }
    if (Shop::instance().ownsPermanentCard() && onValueChange("keyforever", 1)) loadVipListView();
}
