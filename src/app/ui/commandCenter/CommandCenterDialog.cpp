/*
 * Sets up two tabs over one content area, with pages built by factories given to the tab
 * controller. The supply tab has its real factory from the start and is switched to at once. The
 * rank tab begins with a factory that only runs militaryTabGate; when the gate passes, the tab is
 * bound again to the real page and switched to.
 */
#include "app/ui/commandCenter/CommandCenterDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/ui/militaryRank/MilitaryRankUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, CommandCenterDialog);

namespace {
// Pages are created by class name through the registry. An unknown name is logged and gives null,
// so the callers' factories may return no page.
std::shared_ptr<engine::Node> makePage(const char* page) {
    auto made = engine::ClassRegistry::instance().create<BaseUi>(page, nlohmann::json::array());
    if (!made) engine::log("CommandCenterDialog: the page ", page, " is not registered");
    return made;
}
}  // namespace

CommandCenterDialog::CommandCenterDialog() : BaseDialog(uiPath("commandCenter", "CommandCenterDialog")) {}

CommandCenterDialog::~CommandCenterDialog() = default;

void CommandCenterDialog::bindLocalString() {
    setLocalStringForButton(kSupplyTab, "commandCenter_TabCenter");
    setLocalStringForButton(kMilitaryTab, "commandCenter_TabMilitaryRank");
}

void CommandCenterDialog::bindUiNode() {
    auto* tabs = field("tabPanel");
    auto* content = field("contentPanel");
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    setUserField("tabViewComponent", tabViewComponent_.get());
    tabViewComponent_->bindTabAndView(kSupplyTab, [] { return makePage("CommandCenterUi"); });
    const auto gate = guarded([this] { militaryTabGate(); });
    tabViewComponent_->bindTabAndView(
        kMilitaryTab,
        [gate]() -> std::shared_ptr<engine::Node> {
            // Returning null tells the controller there is no page from this binding; the gate
            // itself does any switching.
            gate();
            return nullptr;
        },
        false, true);
    tabViewComponent_->resizeButton();
    tabViewComponent_->switchTab(kSupplyTab);
}

void CommandCenterDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("building_commandCenter"));
}

void CommandCenterDialog::militaryTabGate() {
    // While the check fails the binding stays as it is, so the next click asks again.
    if (!tabViewComponent_ || !MilitaryRankUi::checkOpen()) return;
    // The new binding must come before the switch, or the switch would still meet the factory that
    // only calls the gate.
    tabViewComponent_->bindTabAndView(kMilitaryTab, [] { return makePage("MilitaryRankUi"); });
    tabViewComponent_->switchTab(kMilitaryTab);
}
