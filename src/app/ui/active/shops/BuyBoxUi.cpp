/*
 * Lists the discounted boxes from the local table and keeps the activity's window and countdown up
 * to date. Binding creates the list, fills it with one row per table entry, writes the description
 * and adds the title. After that the frame tick touches just the time labels, using the activity
 * state stored under the page's key.
 */
#include "app/ui/active/shops/BuyBoxUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/activeBuyBoxCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/shops/BuyBoxCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, BuyBoxUi);

BuyBoxUi::BuyBoxUi() : BaseUi(uiPath("active", "BuyBoxUi")) {
    FLEET_HANDLERS(BuyBoxUi, chargeButtonClick);
}

void BuyBoxUi::bindLocalString() {
    setStringForLabel("activityDescLabel", "");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("chargeButton", "GrowthPlanGoToChage");
}

void BuyBoxUi::bindUiNode() {
    // The list must exist before it is filled, since filling returns at once without one.
    initLoading();
    updateRewardUi();
    setHeaderPosition();
    // The title goes into the plate's parent at the plate's own position, so it needs both the
    // plate and a parent.
    if (auto* plate = field("titleSprite"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "limActivity_buybox");
}

void BuyBoxUi::initLoading() {
    if (auto* panel = field("Listview")) {
        const engine::Size row = BaseUi::getStaticSize("BuyBoxCellUi", BuyBoxCellUi::filePath());
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
}

void BuyBoxUi::updateRewardUi() {
    if (!list_) return;
    // Clearing first keeps a repeated call from listing the rows twice.
    list_->clear();
    // Rows are built as text keys from 1 to the count, so they stand in number order.
    for (long long i = 1, count = activeBuyBoxCfg::rowCount(); i <= count; ++i) {
        const std::string key = std::to_string(i);
        list_->addCell([key]() -> std::shared_ptr<engine::Node> { return BaseUi::make<BuyBoxCellUi>(key); });
    }
}

void BuyBoxUi::setHeaderPosition() {
    // The figure in the description is row "1"'s alone; discounts of the other rows do not affect
    // it.
    const nlohmann::json& sale = engine::member(engine::member(activeBuyBoxCfg::rows(), "1"), "sale");
    setStringForLabel("activityDescLabel", getlocal("buyboxDes", {sale}));
    // The label must already hold its final text here, as the conversion to rich text works from
    // the label.
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
}

void BuyBoxUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(pActiveKey_);
    // Until the activity has a state object, the time labels keep the text they have.
    if (!state.is_object()) return;
    setStringForLabel("active_time", activityPage::windowText(state));
    const double left = activityPage::secondsLeft(state);
    // The window text is set on each tick with a state, while the countdown text is set just when
    // its value is reported as changed.
    if (onValueChange("alltime", left)) setStringForLabel("alltimeLable", activityTime(left));
}

void BuyBoxUi::chargeButtonClick() {
    activityPage::openRecharge();
}
