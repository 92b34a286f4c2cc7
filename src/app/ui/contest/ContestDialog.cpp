/*
 * Sets up the hub's frame and then takes one of two paths: with specialVar 1 it puts a single
 * ranking panel into the content area, otherwise it hands two view factories to a TabViewComponent
 * and picks the tab to open on. Both paths share the frame, the content node and the rules popup,
 * so the popup has to work without a tab component. The lock of the cross-server tab is worked out
 * once, while the tabs are built. The stored text then decides both what the tab does on a tap and
 * where the dialog opens, so a level or switch change does not reach a dialog that is already
 * open.
 */
#include "app/ui/contest/ContestDialog.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/FeatureGate.h"
#include "app/models/SwitchRecord.h"
#include "app/network/GameRequests.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/contest/ContestInnerRankInfo.h"
#include "app/ui/contest/ContestTexts.h"
#include "app/ui/contest/ContestWorldUi.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, ContestDialog, std::optional<int>, std::optional<int>);
// The war models first, as every opener of the hub fetches them.
static const DevOpener devOpener{
    "ContestDialog",
    {.arguments = {{"openDialog", DevOpener::Kind::Number, true},
                   {"specialVar", DevOpener::Kind::Number, true}},
     .request = [](const nlohmann::json&, DevOpener::Ready ready) {
         GameRequests::unguarded().getmapindex(DevOpener::whenAnswered(std::move(ready)));
     }}};

namespace {

std::optional<long long> starcraftPeak() {
    return engine::wholeOf(SwitchRecord::instance().get("starcraftPeak"), "starcraftPeak");
}

}  // namespace

// A missing openDialog becomes 1, while specialVar stays optional: an empty value never equals 1,
// so leaving it out gives tab mode.
ContestDialog::ContestDialog(std::optional<int> openDialog, std::optional<int> specialVar)
    : BaseDialog(uiPath("contest", "ContestDialog")),
      openDialog_(openDialog.value_or(1)),
      specialVar_(specialVar) {
    FLEET_HANDLERS(ContestDialog, infoButtonClick);
}

// Null when the layout has no such field or it is of another type, so callers test the result
// before using it.
CommonNewUi* ContestDialog::commonNewUi() const {
    return dynamic_cast<CommonNewUi*>(findField("commonNewUi"));
}

void ContestDialog::bindLocalString() {
    setLocalStringForButton(kContestTab, "contestButtonFont");
    setLocalStringForButton(kWorldTab, "worldButtonFont");
    // Only an explicit -1 hides the button. An empty optional compares unequal to -1, so a switch
    // without a usable value leaves the tab visible, and the lock then decides what a tap does.
    setShown(findField(kWorldTab), starcraftPeak() != -1);
}

void ContestDialog::init() {
    BaseDialog::init();
    if (auto* frame = commonNewUi()) {
        frame->setTitle(getlocal("building_countryBattle"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    // Returning here leaves tabViewComponent_ null for the dialog's whole life, which is why
    // infoButtonClick falls back to openDialog_.
    if (rankingOnly()) {
        if (auto* content = field("tablePanel")) content->addChild(BaseUi::make<ContestInnerRankInfo>(*this));
        return;
    }
    initTabView();
}

// The level is judged before the switch, so a player who fails both is told about the level. An
// empty result means the tab is open.
std::optional<std::string> ContestDialog::lockOfWorldTab() {
    const GateResult gate = FeatureGate::check({.levelKey = "serverBattleNeedLevel",
                                                .absentLevel = 0,
                                                .switchKey = "starcraftPeak",
                                                .levelRefusal = "longMarch_unLockTick",
                                                .levelFirst = true});
    if (gate.open()) return std::nullopt;
    return FeatureGate::refusal(gate);
}

void ContestDialog::initTabView() {
    auto* tabs = field("topMenuPanel");
    auto* content = field("tablePanel");
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    tabViewComponent_->bindTabAndView(kContestTab, [this]() -> std::shared_ptr<engine::Node> {
        return BaseUi::make<ContestWorldUi>(*this);
    });
    // This has to be settled before the tab is bound, because it selects which of the two
    // factories the tab gets.
    worldLock_ = lockOfWorldTab();
    if (worldLock_) {
        // The factory holds its own copy of the lock text, shows it and returns no view.
        tabViewComponent_->bindTabAndView(
            kWorldTab,
            [lock = *worldLock_]() -> std::shared_ptr<engine::Node> {
                CommonDialogTool::tips(lock);
                return nullptr;
            },
            true, true);
    } else {
        // The view is made through the registry by class name, so this code needs no header of it.
        // If nothing is registered under that name, the tab gets a null view and the log says so.
        tabViewComponent_->bindTabAndView(kWorldTab, [this]() -> std::shared_ptr<engine::Node> {
            auto view = engine::ClassRegistry::instance().createWith<BaseUi, BaseUi&>(kLegendClass, *this);
            if (!view)
                engine::log("ContestDialog: the cross-server tab (", kLegendClass, ") is not registered yet");
            return view;
        });
    }
    tabViewComponent_->resizeButton();
    // With a lock, openDialog 2 toasts and lands on the in-server tab. openDialog 1 skips this
    // block and opens the same tab without a toast.
    if (openDialog_ != 1 && worldLock_) {
        // A locked tab has no view: the player learns why and sees the in-server tab.
        CommonDialogTool::tips(*worldLock_);
        tabViewComponent_->switchTab(kContestTab);
        return;
    }
    tabViewComponent_->switchTab(openDialog_ == 1 ? kContestTab : kWorldTab);
}

void ContestDialog::infoButtonClick() {
    const bool inServer =
        tabViewComponent_ ? tabViewComponent_->getCurrentTabName() == std::optional<std::string>(kContestTab)
                          : openDialog_ == 1;
    std::string title, body;
    if (inServer) {
        // Missing start times become an empty list, so the two text helpers below get a list in
        // either case.
        const std::vector<double> starts =
            CountryBattleUtil::getActiveStart(1).value_or(std::vector<double>{});
        title = getlocal("contest_Info");
        body = getlocal("contest_Desc", {weekdaysText(starts), ContestTexts::lastClock(starts)});
    } else {
        title = getlocal("serverInfoTitle");
        body = getlocal("serverInfoFont");
    }
    auto explanation = BaseUi::make<CommonExplainUi>(title, body);
    BaseUi::make<CommonMsgBoxDialog>(title, std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(explanation)})
        ->show();
}
