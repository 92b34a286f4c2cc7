/*
 * Sets up a tabbed dialog in steps: the base dialog's init, then the common frame, then the tabs,
 * each bound to a function that makes its view. The last step switches to the join tab. A
 * development opener registered beside the class fetches the alliance state first.
 */
#include "app/ui/alliance/AllianceJoinDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/ui/alliance/AllianceCreateCardUi.h"
#include "app/ui/alliance/AllianceDialogFrame.h"
#include "app/ui/alliance/AllianceJoinCardUi.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, AllianceJoinDialog);
// The dialog lists the alliances that the state fetch brings.
static const DevOpener devOpener{
    "AllianceJoinDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        // The opening waits for this fetch: ready travels with the request through whenAnswered
        // and is not run on the spot.
        GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
    }}};

AllianceJoinDialog::AllianceJoinDialog() : BaseDialog(uiPath("alliance", "AllianceJoinDialog")) {
    FLEET_HANDLERS(AllianceJoinDialog, infoButtonClick);
}

void AllianceJoinDialog::bindLocalString() {
    setLocalStringForButton(kJoinTab, "alliance_joinAlliance");
    setLocalStringForButton(kCreateTab, "alliance_createAlliance");
    setLocalStringForButton("infoButton", "description");
    AllianceDialogFrame::fitLink(field<engine::Button>("infoButton"));
}

void AllianceJoinDialog::init() {
    BaseDialog::init();
    AllianceDialogFrame::setUp(*this, dynamic_cast<BaseUi*>(findField("CommonNewUi")));
    initTabView();
}

void AllianceJoinDialog::initTabView() {
    auto* tabs = field("tabPanel");
    auto* content = field("contentPanel");
    // Without either panel tabViewComponent_ stays null, so users of tabViewComponent() must allow
    // for that.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    // A function is bound, not a finished view; the cast gives the lambda the node type as its
    // result.
    tabViewComponent_->bindTabAndView(
        kJoinTab, [] { return std::static_pointer_cast<engine::Node>(BaseUi::make<AllianceJoinCardUi>()); });
    tabViewComponent_->bindTabAndView(kCreateTab, [] {
        return std::static_pointer_cast<engine::Node>(BaseUi::make<AllianceCreateCardUi>());
    });
    // Comes after both bindings, because it picks one of the bound tabs.
    tabViewComponent_->switchTab(kJoinTab);
    tabViewComponent_->resizeButton();
}

void AllianceJoinDialog::infoButtonClick() {
    AllianceDialogFrame::showExplanation();
}
