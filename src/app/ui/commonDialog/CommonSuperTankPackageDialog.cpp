/*
 * Turns the item's choice text into numbered cells and keeps one reward and its place as the
 * selection. init measures the cell and builds the list, updateRewardUi fills it, and the cells
 * report back through onTouchBack, which moves the mark. Confirming sends the selected reward, and
 * the reply handler decides between toast, callback and closing. The reward text and its place are
 * set and reset together, since the request needs the first and the marking needs the second.
 */
#include "app/ui/commonDialog/CommonSuperTankPackageDialog.h"

#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/ChoiceCell.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, CommonSuperTankPackageDialog, std::string);
static const DevOpener devOpener{"CommonSuperTankPackageDialog",
                                 {.arguments = {{"itemId", DevOpener::Kind::Text}}, .sample = "1254"}};

CommonSuperTankPackageDialog::CommonSuperTankPackageDialog(std::string itemId, Callback callBack)
    : BaseDialog(uiPath("commonDialog", "CommonSuperTankPackageDialog")),
      itemId_(std::move(itemId)),
      callBack_(std::move(callBack)) {
    FLEET_HANDLERS(CommonSuperTankPackageDialog, determineButtonClick);
}

void CommonSuperTankPackageDialog::bindLocalString() {
    setLocalStringForLabel("noteslabe", "storage_super_tank_package");
    setLocalStringForLabel("dialogTitleLabel", "storage_super_tank_title");
    setLocalStringForButton("determineButton", "update_yes");
}

void CommonSuperTankPackageDialog::init() {
    BaseDialog::init();
    auto* panel = field("listViewPanel");
    if (!panel) return;
    // This size is used when the cell's layout cannot be measured; the row height then comes to
    // 237 + 5 = 242.
    engine::Size cell{124, 237};
    try {
        cell = BaseUi::getStaticSize(kCellClass, uiPath("camp", kCellClass));
    } catch (const std::exception& e) {
        engine::log("CommonSuperTankPackageDialog: ", e.what());
    }
    auto list = ListView::create(*panel, cell.width, cell.height + kRowGap, 1, kPerRow);
    list_ = list.get();
    updateRewardUi();
}

void CommonSuperTankPackageDialog::updateRewardUi() {
    if (!list_) return;
    list_->clear();
    // A rebuild forgets the old cells and the old choice, so a reward that is no longer offered
    // cannot be sent.
    campSupertab_.clear();
    selectedPaper_.reset();
    selectedPlace_.reset();
    const std::string choices = engine::valueText(engine::member(itemCfg::get(itemId_), "randomId"));
    int place = 0;
    for (const std::string& reward : Split(choices, "|")) {
        // Places count only real choices: "a||0|b" gives a place 1 and b place 2.
        if (reward.empty() || reward == "0") continue;
        ++place;
        // The factory is kept by a list that belongs to this dialog, so it holds a weak reference;
        // a strong one would let the two keep each other alive.
        std::weak_ptr<CommonSuperTankPackageDialog> self =
            std::static_pointer_cast<CommonSuperTankPackageDialog>(shared_from_this());
        list_->addCell([this, self, reward, place]() -> std::shared_ptr<engine::Node> {
            auto dialog = self.lock();
            if (!dialog) return std::make_shared<engine::Node>();
            std::function<void()> chosen = guarded([this, reward, place] { onTouchBack(reward, place); });
            auto cell = engine::ClassRegistry::instance()
                            .createWith<BaseUi, std::string, std::function<void()>, std::weak_ptr<BaseUi>>(
                                "CampSuperTankRetiredCellUi", reward, chosen, std::weak_ptr<BaseUi>(dialog));
            if (!cell) {
                engine::log("CommonSuperTankPackageDialog: no ", kCellClass, " for ", reward);
                return std::make_shared<engine::Node>();
            }
            // The table lets onTouchBack find the cell of a place later, and its weak pointers do
            // not keep removed cells alive.
            dialog->campSupertab_[place] = cell;
            if (place == 1)
                if (auto* choice = dynamic_cast<ChoiceCell*>(cell.get())) choice->setVisibleBoxImage(true);
            return cell;
        });
    }
    if (place == 0) engine::log("CommonSuperTankPackageDialog: item ", itemId_, " offers no choices");
}

void CommonSuperTankPackageDialog::onTouchBack(const std::string& reward, int place) {
    // Places are compared, not rewards, because the same reward may be offered twice. With place 1
    // chosen, a report from place 3 clears the mark on cell 1 and stores place 3; a second report
    // from place 3 changes nothing.
    if (selectedPlace_ == place) return;
    // Another cell of the same reward takes the mark over, so that one cell stays highlighted.
    if (selectedPlace_)
        if (auto previous = campSupertab_[*selectedPlace_].lock())
            if (auto* choice = dynamic_cast<ChoiceCell*>(previous.get())) choice->setVisibleBoxImagefalse();
    selectedPaper_ = reward;
    selectedPlace_ = place;
}

// Only the first parsed record is named. Item 1254 goes from the reward id through its paperCfg
// row to the ship's name, item 5401 uses the id directly for the painting's name, and other items
// give an empty text, which means no toast.
std::string CommonSuperTankPackageDialog::successToast() const {
    const RewardList chosen = parseReward(selectedPaper_.value_or(""));
    if (chosen.empty()) return "";
    const RewardRecord& record = chosen.front();
    const std::string several = getlocal("storage_super_tank_several", {record.count.value_or(0)});
    const std::string id = record.rewardId.value_or("");
    if (itemId_ == "1254") {
        const std::string ship = engine::valueText(engine::member(paperCfg::get(id), "tankId"));
        return getlocal("shop_getCard") + several + getlocal("tank" + ship) + getlocal("piece");
    }
    if (itemId_ == "5401") return getlocal("shop_getCard") + several + getlocal("painting" + id);
    return "";
}

void CommonSuperTankPackageDialog::determineButtonClick() {
    // Until the first choice cell exists nothing is chosen, and nothing is sent.
    if (!selectedPaper_) return;
    requests().storageSuperPackageUseItem(itemId_, *selectedPaper_, [this](const engine::Reply& reply) {
        // If the dialog is no longer running when the reply comes, the reply is still checked, but
        // no toast, callback or close follows.
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("storage_getreward_fail"));
            return;
        }
        if (const std::string toast = successToast(); !toast.empty()) CommonDialogTool::tips(toast);
        // The opener's callback may drop its reference to the dialog, so this one holds it until
        // close has returned.
        auto keep = shared_from_this();
        if (callBack_) callBack_();
        close();
    });
}
