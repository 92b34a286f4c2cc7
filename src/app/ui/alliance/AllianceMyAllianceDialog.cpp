/*
 * Builds the tabbed frame of the own alliance dialog and connects each tab to a function that
 * makes its view. `init` reads the player's rank, binds the four tabs, sizes their buttons and
 * then selects the information tab, in that order. The information view is made directly by type,
 * while the others are looked up in the class registry by name when their tab asks for them. The
 * handlers and labels only pass on to the shared alliance frame helper.
 */
#include "app/ui/alliance/AllianceMyAllianceDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Alliance.h"
#include "app/network/GameRequests.h"
#include "app/ui/alliance/AllianceDialogFrame.h"
#include "app/ui/alliance/AllianceMyAllianceCardUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, AllianceMyAllianceDialog);
// The dialog reads the alliance state that the state fetch brings.
static const DevOpener devOpener{
    "AllianceMyAllianceDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        GameRequests::unguarded().initAlliance(DevOpener::whenAnswered(std::move(ready)));
    }}};

namespace {
// A tab view of a class made by name; nothing (and a log line) while the class is not written.
TabViewComponent::Factory byName(const char* className) {
    // The lambda keeps the bare pointer, not a copy of the text, so `byName` must be given a
    // string that outlives the dialog, such as the literals used below.
    return [className]() -> std::shared_ptr<engine::Node> {
        auto& registry = engine::ClassRegistry::instance();
        if (!registry.has<BaseUi>(className)) {
            engine::log("AllianceMyAllianceDialog: ", className, " is not registered");
            return nullptr;
        }
        // The empty array means no constructor arguments, so a tab class named here must be
        // registered without any.
        return registry.create<BaseUi>(className, nlohmann::json::array());
    };
}
}  // namespace

AllianceMyAllianceDialog::AllianceMyAllianceDialog()
    : BaseDialog(uiPath("alliance", "AllianceMyAllianceDialog")) {
    FLEET_HANDLERS(AllianceMyAllianceDialog, infoButtonClick);
}

void AllianceMyAllianceDialog::bindLocalString() {
    setLocalStringForButton("infoButton", "description");
    AllianceDialogFrame::fitLink(field<engine::Button>("infoButton"));
    setLocalStringForButton(kInfoTab, "alliance_myTabName1");
    setLocalStringForButton(kMembersTab, "alliance_myTabName2");
    setLocalStringForButton(kAuditTab, "alliance_myTabName3");
    setLocalStringForButton(kSearchTab, "alliance_myTabName4");
}

void AllianceMyAllianceDialog::init() {
    BaseDialog::init();
    AllianceDialogFrame::setUp(*this, dynamic_cast<BaseUi*>(findField("commonNewUi")));
    // A missing `po` reads as 0, so an unknown rank is treated like an ordinary member.
    const long long po =
        engine::wholeOr(engine::member(Alliance::instance().getMyguildList(), "po"), 0, "po");
    auto* tabs = field("tabPanel");
    auto* content = field("contentPanel");
    // Without both panels no component is made, and `tabViewComponent()` then returns null.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    tabViewComponent_->bindTabAndView(kInfoTab, [] {
        return std::static_pointer_cast<engine::Node>(BaseUi::make<AllianceMyAllianceCardUi>());
    });
    tabViewComponent_->bindTabAndView(kMembersTab, byName("AllianceMemberCardUi"));
    // The choice is fixed for the life of this dialog. A player promoted from rank 0 to 1 while it
    // is open keeps the refusing tab until the dialog is opened again.
    if (po == 0)
        tabViewComponent_->bindTabAndView(
            kAuditTab,
            []() -> std::shared_ptr<engine::Node> {
                CommonDialogTool::tips(getlocal("alliance_no_permission"));
                return nullptr;
            },
            false, true);
    else
        tabViewComponent_->bindTabAndView(kAuditTab, byName("AllianceCheckCardUi"));
    tabViewComponent_->bindTabAndView(kSearchTab, byName("AllianceSearchCardUi"));
    tabViewComponent_->resizeButton();
    // Selected last, because the tab needs its view function bound before it can show anything.
    tabViewComponent_->switchTab(kInfoTab);
}

void AllianceMyAllianceDialog::infoButtonClick() {
    AllianceDialogFrame::showExplanation();
}
