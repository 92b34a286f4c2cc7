/*
 * Runs the store dialog: a shared frame with the player's money and a row of tabs whose pages are
 * made by class name through the registry. On init the frame is wired first, then the tabs are
 * bound, and last the requested tab is opened, with the lottery tab as the fallback. Tabs behind a
 * feature gate get either a page factory or a function that reports why they are shut. Resources
 * for the pages are added when the dialog enters the scene and removed when it leaves.
 */
#include "app/ui/shop/ShopNewUiDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/dev/DevOpener.h"
#include "app/models/FeatureGate.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/commonDialog/CommonShopDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, ShopNewUiDialog, std::optional<std::string>);

static const DialogOpener dialogOpener{"ShopNewUiDialog"};
static const DevOpener devOpener{"ShopNewUiDialog", {.arguments = {{"tab", DevOpener::Kind::Text, true}}}};

ShopNewUiDialog::ShopNewUiDialog(std::optional<std::string> tab)
    : ShopNewUiDialog(uiPath("shop", "ShopNewUiDialog"), kMedalTab, std::move(tab)) {}

// Lets another layout reuse the dialog under its own name for the medal tab. That name serves for
// the button text as well as for the tab binding, so it must match the node in the layout.
ShopNewUiDialog::ShopNewUiDialog(std::string filePath, std::string medalTab, std::optional<std::string> tab)
    : BaseDialog(std::move(filePath)), medalTab_(std::move(medalTab)), firstTab_(std::move(tab)) {}

ShopNewUiDialog::~ShopNewUiDialog() = default;

CommonShopDialog* ShopNewUiDialog::frame() const {
    return dynamic_cast<CommonShopDialog*>(findField("CommonShopDialog"));
}

void ShopNewUiDialog::bindLocalString() {
    setLocalStringForButton(medalTab_, "shop_medalTab");
    setLocalStringForButton(kRecruitTab, "shop_recruitTab");
    setLocalStringForButton("lotteryButton", "shop_lotteryTab");
    setLocalStringForButton("shopButton", "shop_storeTab");
}

void ShopNewUiDialog::init() {
    BaseDialog::init();
    if (auto* shopFrame = frame()) {
        shopFrame->setCloseCallback(guarded([this] { close(); }));
        shopFrame->setBgDisVisable(false);
    }
    // Shows the money before any page is built, through the same path as the later ticks.
    fastTick(0);
    bindTabs();
}

void ShopNewUiDialog::bindTabs() {
    auto* tabs = field("tabPanel");
    auto* content = field("contentPrePanel");
    // Without both panels there is no tab component, and the dialog stays a bare frame.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    setUserField("tabViewComponent", tabViewComponent_.get());

    // The factory keeps the class name as a bare pointer and reads it when the page is made, so
    // pass string literals, which outlive the dialog.
    auto page = [this](const char* className) -> TabViewComponent::Factory {
        return guarded([this, className]() -> std::shared_ptr<engine::Node> { return makePage(className); });
    };
    // A shut tab keeps the current page; its tap only tells why.
    auto bindGated = [&](const std::string& tab, const Gate& gate, const char* className) {
        // The gate is judged once, at binding. A feature that opens while the dialog is up keeps
        // its shut tab until the tabs are bound again.
        if (FeatureGate::check(gate).open())
            tabViewComponent_->bindTabAndView(tab, page(className));
        else
            tabViewComponent_->bindTabAndView(
                tab,
                [gate]() -> std::shared_ptr<engine::Node> {
                    // The gate is captured by copy, because the reference passed to bindGated need
                    // not outlive the binding, while a tap comes later. Returning null means there
                    // is no page to show.
                    FeatureGate::enter(gate);
                    return nullptr;
                },
                false, true);
    };
    tabViewComponent_->bindTabAndView(kLotteryTab, page("ShopBuildShipUi"));
    tabViewComponent_->bindTabAndView(kShopTab, page("ShopNormalOrVipUi"));
    bindGated(medalTab_, FeatureGate::medalEntry(), "ShopMedalUi");
    bindGated(kRecruitTab, FeatureGate::officerEntry(), "ShopGetOfficerUi");
    // This hides just the button; the tab stays bound under its name.
    setShown(findField(kRecruitTab), !SwitchRecord::instance().isHidden("funOfficer"));

    std::string first = firstTab_.value_or(kLotteryTab);
    // The requested name comes from the caller, so it is looked up before use; an unknown one is
    // logged and replaced by the lottery tab.
    const TabViewComponent::Rule* rule = tabViewComponent_->rule(first);
    if (!rule) {
        engine::log("ShopNewUiDialog: no tab ", first, "; the store opens on ", kLotteryTab);
        first = kLotteryTab;
    } else if (rule->disable) {
        // Runs the shut tab's function by hand, so a caller who asked for it still gets the
        // reason, and then opens the lottery page so that the store is not left empty.
        if (rule->bindFunction) rule->bindFunction();
        first = kLotteryTab;
    }
    tabViewComponent_->switchTab(first);
}

std::shared_ptr<engine::Node> ShopNewUiDialog::makePage(const std::string& className) {
    auto& registry = engine::ClassRegistry::instance();
    // Asked first so that a missing page class ends in a log entry and an empty tab.
    if (!registry.has<BaseUi>(className)) {
        engine::log("ShopNewUiDialog: the page ", className, " is not registered");
        return nullptr;
    }
    // The empty list means that pages are made without arguments.
    std::shared_ptr<BaseUi> made = registry.create<BaseUi>(className, nlohmann::json::array());
    if (!made) return nullptr;
    // Named after its class, so that a field path reaches each page the same way.
    made->setName(className);
    // The field holds a weak pointer, so it does not keep the page alive after its owner lets go.
    if (className == "ShopBuildShipUi") setUserField("ShopBuildShipUi", std::weak_ptr<engine::Node>(made));
    return made;
}

void ShopNewUiDialog::fastTick(double) {
    if (auto* shopFrame = frame()) shopFrame->showPlayerMoney();
}

void ShopNewUiDialog::onEnter() {
    BaseDialog::onEnter();
    // Tied to entering and leaving the scene rather than to construction, so a dialog that is made
    // but not shown adds nothing. Both hooks skip this work while resCfg is not loaded.
    if (resCfg::isLoaded()) resCfg::instance().addShopDrawRes();
}

void ShopNewUiDialog::onExit() {
    if (resCfg::isLoaded()) {
        resCfg::instance().removeShopAssets();
        resCfg::instance().removeShopGetOfficerRes();
    }
    BaseDialog::onExit();
}
