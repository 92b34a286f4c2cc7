/*
 * Sets up the inventory screen and keeps its money counters current. During init the frame's close
 * is tied to this dialog and the tabs are bound, each with a maker that builds a StorageContentUi
 * for its item group. The shop frame is looked up anew on each use and may be absent, in which
 * case closing through it and the counters are simply skipped.
 */
#include "app/ui/storage/StorageDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/models/Notification.h"
#include "app/ui/commonDialog/CommonShopDialog.h"
#include "app/ui/storage/StorageContentUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, StorageDialog);

namespace {

// Each tab with its item group and the language text that names it where the language has one.
struct Tab {
    const char* button;
    int group;
    const char* title;
};
constexpr Tab kTabs[] = {{StorageDialog::kAllTab, 0, "storage_tab_all"},
                         {StorageDialog::kPropsTab, 1, "storage_tab_props"},
                         {StorageDialog::kMaterialsTab, 2, "storage_tab_materials"}};

}  // namespace

StorageDialog::StorageDialog() : BaseDialog(uiPath("storage", "StorageDialog")) {}

StorageDialog::~StorageDialog() = default;

CommonShopDialog* StorageDialog::frame() const {
    return dynamic_cast<CommonShopDialog*>(findField("commonShopDialog"));
}

void StorageDialog::bindLocalString() {
    // A tab whose text the language lacks keeps the title it already has.
    for (const Tab& tab : kTabs)
        if (getIsExist(tab.title)) setLocalStringForButton(tab.button, tab.title);
}

void StorageDialog::init() {
    BaseDialog::init();
    if (auto* shopFrame = frame()) {
        shopFrame->setCloseCallback(guarded([this] { close(); }));
    }
    // Shows the player's money at once instead of on the first tick.
    fastTick(0);
    bindTabs();
}

void StorageDialog::bindTabs() {
    auto* tabs = field("tabPanel");
    auto* content = field("tabContentPanel");
    // Without both panels no tab component is made, and tabViewComponent() stays null.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    // The field receives a plain pointer; ownership stays with the dialog's unique_ptr.
    setUserField("tabViewComponent", tabViewComponent_.get());
    for (const Tab& tab : kTabs)
        tabViewComponent_->bindTabAndView(tab.button, [group = tab.group]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<StorageContentUi>(group);
        });
    // Must follow the loop, as the tab to open has to be bound first.
    tabViewComponent_->switchTab(kAllTab);
}

void StorageDialog::onEnter() {
    BaseDialog::onEnter();
    Notification::instance().clearNewItems();
}

void StorageDialog::fastTick(double) {
    if (auto* shopFrame = frame()) shopFrame->showPlayerMoney();
}
