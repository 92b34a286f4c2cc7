/*
 * Hosts the shipyard's four pages behind tabs and shows the universal blueprints of type 0 held.
 * `init` sets up the frame, then `bindTabs` gives each tab a factory and opens the first one. The
 * pages are made through `makePage`. The retired page can send the player to the exchange list,
 * which lies inside the compose page, so that jump switches the tab first and then tells the page
 * which list to show.
 */
#include "app/ui/paper/PaperDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/TankPaper.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/paper/PaperComposeUi.h"
#include "app/ui/paper/PaperSkillUi.h"
#include "app/ui/paper/PaperTankRetiredUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, PaperDialog, std::optional<std::string>);

static const DevOpener devOpener{"PaperDialog", {.arguments = {{"tab", DevOpener::Kind::Text, true}}}};

PaperDialog::PaperDialog(std::optional<std::string> tab)
    : BaseDialog(uiPath("paper", "PaperDialog")), firstTab_(std::move(tab)) {}

PaperDialog::~PaperDialog() = default;

void PaperDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("CommonNewUi"))) {
        frame->setTitle(getlocal("building_tankFactory"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    // Fills the blueprint count at once instead of waiting for the first tick.
    fastTick(0);
    bindTabs();
}

void PaperDialog::bindTabs() {
    auto* tabs = field("tabPanel");
    auto* content = field("contentPanel");
    // Without both panels no tabs are made and `tabViewComponent_` stays null, which `composePage`
    // and `showExchange` check for.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    setUserField("tabViewComponent", tabViewComponent_.get());
    auto page = [this](const char* className) -> TabViewComponent::Factory {
        // `className` is captured as a pointer; this holds because the names passed below are
        // string literals, which last for the whole program.
        return guarded([this, className]() -> std::shared_ptr<engine::Node> { return makePage(className); });
    };
    tabViewComponent_->bindTabAndView(kDrawTab, page("ShopBuildShipUi"));
    tabViewComponent_->bindTabAndView(kStorageTab, page("PaperSkillUi"));
    tabViewComponent_->bindTabAndView(kComposeTab, page("PaperComposeUi"));
    tabViewComponent_->bindTabAndView(kRetiredTab, page("PaperTankRetiredUi"));

    std::string first = firstTab_.value_or(kDrawTab);
    // An absent tab and an empty one both mean the draw tab and are not logged; a name that no tab
    // has is logged before it falls back to the same one.
    if (first.empty()) first = kDrawTab;
    // This check needs the four bindings above, as it asks the component for the tab's rule.
    if (!tabViewComponent_->rule(first)) {
        engine::log("PaperDialog: no tab ", first, "; the shipyard opens on ", kDrawTab);
        first = kDrawTab;
    }
    tabViewComponent_->switchTab(first);
    // The compose page starts on its compose list, so a dialog opened straight on this tab has to
    // turn it to the exchange list, and can do so only after `switchTab`.
    if (first == kComposeTab)
        if (auto* compose = composePage()) compose->showList(PaperComposeUi::List::Exchange);
}

std::shared_ptr<engine::Node> PaperDialog::makePage(const std::string& className) {
    std::shared_ptr<BaseUi> made;
    if (className == "PaperSkillUi") {
        made = BaseUi::make<PaperSkillUi>();
    } else if (className == "PaperComposeUi") {
        made = BaseUi::make<PaperComposeUi>();
    } else if (className == "PaperTankRetiredUi") {
        auto retired = BaseUi::make<PaperTankRetiredUi>();
        // The retired page gets a callback and so needs no knowledge of the dialog or its tabs.
        retired->setExchangeCallback(guarded([this] { showExchange(); }));
        made = retired;
    } else {
        auto& registry = engine::ClassRegistry::instance();
        // Pages not named above are made by class name with no arguments, so this file need not
        // include them. One that is not registered gives a log line and a null page.
        if (!registry.has<BaseUi>(className)) {
            engine::log("PaperDialog: the page ", className, " is not registered");
            return nullptr;
        }
        made = registry.create<BaseUi>(className, nlohmann::json::array());
    }
    if (made) setUserField(className, std::weak_ptr<engine::Node>(made));
    return made;
}

PaperComposeUi* PaperDialog::composePage() const {
    // The cast also covers a compose tab that has no page yet: a null pointer stays null, and the
    // callers skip their step.
    return tabViewComponent_ ? dynamic_cast<PaperComposeUi*>(tabViewComponent_->getTab(kComposeTab))
                             : nullptr;
}

void PaperDialog::showExchange() {
    if (!tabViewComponent_) return;
    tabViewComponent_->switchTab(kComposeTab);
    if (auto* compose = composePage()) compose->showList(PaperComposeUi::List::Exchange);
}

void PaperDialog::fastTick(double) {
    const std::string held = engine::numberText(TankPaper::instance().getUniversalPaperCountByPaperType(0));
    // The label is written only when the number changes.
    onValueChange("paperNum", held, [this, held] { setStringForLabel("paperNumLabel", held); });
}

void PaperDialog::bindLocalString() {
    setLocalStringForButton("shipDrawButton", "shop_lotteryTab");
    setLocalStringForButton("shipStorageButton", "paper_storageTab");
    setLocalStringForButton("composeButton", "paper_composeTab");
    setLocalStringForButton("retiredButton", "paper_retireTab");
}
