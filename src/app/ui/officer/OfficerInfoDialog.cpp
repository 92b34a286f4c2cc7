/*
 * Ties four tab buttons to four pages that are looked up by class name in the registry. One table
 * supplies the button, page and caption of each tab, so binding and captions walk the same rows.
 * The pages are created through callbacks handed to the tab component.
 */
#include "app/ui/officer/OfficerInfoDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/officer/OfficerUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, OfficerInfoDialog);

namespace {

// Shared by the table and the first switchTab, so the opening tab cannot drift from its row.
constexpr const char* kRosterTab = "tabOfficerButton";

// The button is a node name in the layout, the page a name registered in ClassRegistry, and the
// titleKey a text key.
struct Tab {
    const char* button;
    const char* page;
    const char* titleKey;
};
constexpr Tab kTabs[] = {
    {kRosterTab, "OfficerUi", "officer_tab_list"},
    {"tabOfficerComposeButton", "OfficerComposeUi", "officer_tab_compose"},
    {"tabOfficerReduceButton", "OfficerDecomposeUi", "officer_tab_decompose"},
    {"tabOfficerredeemButton", "OfficerChangeUi", "officer_tab_redeem"},
};

}  // namespace

OfficerInfoDialog::OfficerInfoDialog() : BaseDialog(uiPath("officer", "OfficerInfoDialog")) {
    FLEET_HANDLERS(OfficerInfoDialog, getMoreButtonClick);
}

OfficerInfoDialog::~OfficerInfoDialog() = default;

void OfficerInfoDialog::bindUiNode() {
    auto* tabs = findField("tabTopPanel");
    auto* content = findField("tabContentPanel");
    // Without both panels no tab component exists, and tabViewComponent() returns null.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    for (const Tab& tab : kTabs) {
        // The callback outlives this loop pass, so it captures its own copy of the page name.
        const std::string page = tab.page;
        tabViewComponent_->bindTabAndView(tab.button, [page]() -> std::shared_ptr<engine::Node> {
            auto made = engine::ClassRegistry::instance().create<BaseUi>(page, nlohmann::json::array());
            if (!made) engine::log("OfficerInfoDialog: the page ", page, " is not part of the client yet");
            return made;
        });
    }
    tabViewComponent_->resizeButton(0, 5);
    // Runs after the loop because the roster tab has to be bound before it can be opened.
    tabViewComponent_->switchTab(kRosterTab);
}

void OfficerInfoDialog::init() {
    BaseDialog::init();
    // A frame of another type, or none, simply gets no title.
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("officer_title"));
}

void OfficerInfoDialog::bindLocalString() {
    for (const Tab& tab : kTabs)
        setLocalStringForButton(tab.button, tab.titleKey);
}

void OfficerInfoDialog::getMoreButtonClick() {
    SceneDialogs::open("ShopNewUiDialog", nlohmann::json::array({"recruitButton"}));
}
