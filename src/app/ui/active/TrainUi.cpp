/*
 * Shows a header with a rich-text description and a list of training steps. bindUiNode prepares
 * the header, the empty list and the step keys, but adds no rows. The rows come from fastTick,
 * which calls updateRewardUi when the claimed count in the state has moved and then refreshes the
 * header. Until the state arrives the list therefore stays empty.
 */
#include "app/ui/active/TrainUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/EverychargeCellUi.h"
#include "app/ui/active/TrainCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, TrainUi);

namespace {

constexpr engine::Size kDescriptionBox{380, 200};
constexpr int kDescriptionFontSize = 22;
constexpr double kDescriptionRaise = 10;

}  // namespace

TrainUi::TrainUi() : BaseUi(uiPath("active", "TrainUi")) {
    FLEET_HANDLERS(TrainUi, chargeButtonClick);
}

void TrainUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("timelimitLable", "everychargetips");
    setLocalStringForButton("chargeButton", "train_goToTrain");
}

void TrainUi::bindUiNode() {
    activityPage::placeHeaderByGameCfg(*this, {.countdown = "", .window = "titleBg1", .content = "titleBg2"});
    if (auto* panel = field("Listview")) {
        // The rows stand in the daily recharge's row size.
        const engine::Size cell = BaseUi::getStaticSize("EverychargeCellUi", EverychargeCellUi::filePath());
        pLevelListView_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
    // Number order, so that step 10 follows step 9.
    pSortLvRewardData_ = activityPage::stepKeys(ActivityCfg::instance().getCfgByKey(kKey));
    // The plain label stays as a hidden position mark, and the rich text is added beside it under
    // the same parent; as a child of the label it would be hidden too. The position is read after
    // the header placement, so a move made there is carried over. A label at height 300 puts the
    // text at 310.
    if (auto* label = field("activityDescLabel"); label && label->parent()) {
        label->setAnchorPoint({0, 0.75});
        label->setVisible(false);
        auto text = RichTextNode::create(kDescriptionBox, getlocal("train_desc"), "", kDescriptionFontSize);
        text->setName("activityDescLabelRich");
        text->setAnchorPoint({0, 1});
        text->setPosition(label->position().x, label->position().y + kDescriptionRaise);
        label->parent()->addChild(text);
    }
}

void TrainUi::updateRewardUi() {
    // Without a "Listview" field in the layout there is no list to fill.
    if (!pLevelListView_) return;
    pLevelListView_->clear();
    for (const auto& key : pSortLvRewardData_)
        pLevelListView_->addCell(
            [key]() -> std::shared_ptr<engine::Node> { return BaseUi::make<TrainCellUi>(key); });
}

void TrainUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    // With no state yet there is nothing to compare or show, and claimedSeen_ is left untouched
    // for the first real state.
    if (state.is_null()) return;
    if (activityPage::claimedCountMoved(engine::member(state, "hadget"), claimedSeen_)) updateRewardUi();
    activityPage::refreshHeader(*this, state, true);
}

void TrainUi::chargeButtonClick() {
    BaseDialog::openDialogUi("CampDialog");
}
