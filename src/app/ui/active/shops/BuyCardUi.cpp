/*
 * Lists the card purchase goals and shows how many cards of two kinds have been bought. The goals
 * come from the activity configuration and the counts from the server state, and the two may
 * arrive at different times. Binding tries to build the list, and the tick tries again until a
 * build succeeds; from then on it refreshes just the totals and the header. Each row follows its
 * own goal without help from the page.
 */
#include "app/ui/active/shops/BuyCardUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/shops/BuyCardCellUi.h"
#include "app/ui/active/thresholds/AccchargeCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, BuyCardUi);

BuyCardUi::BuyCardUi() : BaseUi(uiPath("active", "BuyCardUi")) {
    FLEET_HANDLERS(BuyCardUi, chargeButtonClick);
}

void BuyCardUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("activityDescLabel", "buycard_desc");
    setLocalStringForLabel("chargenumtitle", "buycard_total_title");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("chargeButton", "buycard_gotoShop");
}

void BuyCardUi::bindUiNode() {
    // This creates the list and reads the goal count, and the next call needs both.
    initLoading();
    updateRewardUi();
    if (auto* plate = field("labelSprite"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "limActivity_buycardtitle");
}

void BuyCardUi::initLoading() {
    // The rows stand in the accumulated recharge's row size, one more than their own height.
    if (auto* panel = field("Listview")) {
        const engine::Size cell = BaseUi::getStaticSize("AccchargeCellUi", AccchargeCellUi::filePath());
        list_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
    goalCount_ = walkedCount(ActivityCfg::instance().getCfgByKey(pActiveKey_));
}

void BuyCardUi::updateRewardUi() {
    // Leaving before the built flag is set is what makes the tick try again; setting it earlier
    // would leave the list empty for good.
    if (!list_ || goalCount_ == 0) return;
    built_ = true;
    list_->clear();
    for (long long i = 1; i <= goalCount_; ++i) {
        // Goals are looked up by text key, so 3 goals give rows "1", "2" and "3".
        const std::string key = std::to_string(i);
        list_->addCell([key]() -> std::shared_ptr<engine::Node> { return BaseUi::make<BuyCardCellUi>(key); });
    }
}

void BuyCardUi::fastTick(double) {
    // A hub tab may come before the configuration: the goals are listed on the first frame that has it.
    if (!built_) {
        // The count is read afresh before each attempt, since the one from binding may still be 0.
        // Once the list is built, it is not read again.
        goalCount_ = walkedCount(ActivityCfg::instance().getCfgByKey(pActiveKey_));
        updateRewardUi();
    }
    const nlohmann::json& state = Activity::instance().getBuyCard();
    // The totals use the same counting function as the rows, so a total and the goals of its kind
    // rest on the same number.
    setStringForLabel("chargenum1", getlocal("buycard_total_1", {BuyCardCellUi::cardsBought(state, "2")}));
    setStringForLabel("chargenum2", getlocal("buycard_total_2", {BuyCardCellUi::cardsBought(state, "3")}));
    activityPage::refreshHeader(*this, state, false);
}

// The button leads to the store, where the cards are bought, and not to the recharge screen.
void BuyCardUi::chargeButtonClick() {
    BaseDialog::openDialogUi("ShopNewUiDialog");
}
