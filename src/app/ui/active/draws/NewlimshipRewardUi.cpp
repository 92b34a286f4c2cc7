/*
 * Shows one reward cell for each prize of the selected pool. The tab handlers only write
 * showType_; the next fastTick sees the change and runs loadListView, which rereads the table row,
 * sets both tabs and rebuilds the cells. bindUiNode makes the list before its own first load, so
 * the page opens already filled.
 */
#include "app/ui/active/draws/NewlimshipRewardUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/activityPrizeLists.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, NewlimshipRewardUi);

namespace {

const std::pair<const char*, int> kTabs[] = {{"purpleButton", NewlimshipRewardUi::kPurple},
                                             {"orangeButton", NewlimshipRewardUi::kOrange}};

}  // namespace

NewlimshipRewardUi::NewlimshipRewardUi() : BaseUi(uiPath("active", "NewlimshipRewardUi")) {
    FLEET_HANDLERS(NewlimshipRewardUi, purpleButtonClick, orangeButtonClick);
}

void NewlimshipRewardUi::bindLocalString() {
    setLocalStringForButton("purpleButton", "limpurpleTitle");
    setLocalStringForButton("orangeButton", "limorangeTitle");
}

void NewlimshipRewardUi::bindUiNode() {
    showType_ = kPurple;
    if (auto* panel = findField("listviewPanel"))
        list_ = ListView::create(*panel, kCellSize.width, kCellSize.height, 1, kPerRow);
    loadListView();
}

void NewlimshipRewardUi::loadListView() {
    shown_ = prizeLists::rewards(activenewlimshipgiftcfg::row(showType_), prizeLists::Order::Walked);
    for (const auto& [name, type] : kTabs)
        if (auto* tab = field<engine::Button>(name)) {
            // The tab of the set on show is the disabled, unlit one: with kPurple selected,
            // purpleButton gets false twice and orangeButton true twice.
            const bool selected = type == showType_;
            tab->setEnabled(!selected);
            tab->setBright(!selected);
        }
    // A layout without listviewPanel leaves list_ null; shown_ and the tabs are up to date by this
    // point all the same.
    if (!list_) return;
    list_->clear();
    // Each factory captures its own copy of the reward text, as shown_ is replaced by the next
    // load.
    for (const std::string& reward : shown_)
        list_->addCell([reward]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<CommonItemCellUi>(reward, true, std::nullopt, true);
        });
}

void NewlimshipRewardUi::fastTick(double) {
    if (onValueChange("showType", showType_)) loadListView();
}

void NewlimshipRewardUi::purpleButtonClick() {
    showType_ = kPurple;
}

void NewlimshipRewardUi::orangeButtonClick() {
    showType_ = kOrange;
}
