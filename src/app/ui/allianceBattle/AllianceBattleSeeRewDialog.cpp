/*
 * Builds the tabbed reward and ranking browser from a single mode number. The mode picks the title
 * and tab texts through `textsOf`, then the factory bound to each tab button, and last the tab
 * that opens first. Modes other than 3 build `AllianceBattleSeePagUi` pages from the tab and mode
 * numbers, while mode 3 makes its pages by class name and hands them the data given to the dialog.
 */
#include "app/ui/allianceBattle/AllianceBattleSeeRewDialog.h"

#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/ui/allianceBattle/AllianceBattleSeePagUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, AllianceBattleSeeRewDialog, std::optional<int>, std::optional<nlohmann::json>);

static const DevOpener devOpener{
    "AllianceBattleSeeRewDialog",
    {.arguments = {{"openIndex", DevOpener::Kind::Number, true}, {"showData", DevOpener::Kind::Json, true}}}};

namespace {

struct ModeTexts {
    const char* title;
    std::vector<const char*> tabs;
};

// A mode other than 2 or 3 gets the texts of mode 1. The number of tab texts also tells `init`
// whether the third button is shown.
ModeTexts textsOf(int mode) {
    if (mode == 2)
        return {"allianceAttack_RewardLook",
                {"allianceAttack_Tab3", "allianceAttack_Tab4", "allianceAttack_Tab5"}};
    if (mode == 3) return {"ranktitle", {"allianceAttack_Tab6", "allianceAttack_Tab7"}};
    return {"longMarch_allianceAttack", {"allianceAttack_Tab1", "allianceAttack_Tab2"}};
}

// A contest ranking page of its screens, by name; nothing (and a log line) while it is not written.
std::shared_ptr<engine::Node> contestPage(const char* className, int tab, const nlohmann::json& data) {
    // Looking the class up by name keeps this dialog free of the page's header; the test comes
    // first so that an unknown name gives a null page and not a failed creation.
    auto& registry = engine::ClassRegistry::instance();
    if (!registry.has<BaseUi>(className)) {
        engine::log("AllianceBattleSeeRewDialog: ", className, " is not registered");
        return nullptr;
    }
    return registry.create<BaseUi>(className, nlohmann::json::array({tab, data}));
}

}  // namespace

AllianceBattleSeeRewDialog::AllianceBattleSeeRewDialog(std::optional<int> openIndex,
                                                       std::optional<nlohmann::json> showData)
    : BaseDialog(uiPath("allianceBattle", "AllianceBattleSeeRewDialog")),
      openIndex_(openIndex.value_or(1)),
      ShowData_(showData.value_or(nullptr)) {}

void AllianceBattleSeeRewDialog::init() {
    BaseDialog::init();
    const ModeTexts texts = textsOf(openIndex_);
    // The title can only be set on this type of frame; with another frame, or none, the step is
    // skipped.
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) {
        frame->setTitle(getlocal(texts.title));
        frame->setBackGroundVisible(false);
    }
    for (std::size_t i = 0; i < texts.tabs.size(); ++i)
        setLocalStringForButton("tab" + std::to_string(i + 1) + "Button", texts.tabs[i]);
    if (texts.tabs.size() < 3) setShown(field("tab3Button"), false);
    auto* tabs = field("tabPanel");
    auto* content = field("contentPanel");
    // Without both panels the dialog stays without tabs, and `tabViewComponent()` returns null.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    const int mode = openIndex_;
    // A copy, because the factories capture it by value and may run after `init` has returned.
    const nlohmann::json data = engine::member(ShowData_, "data");
    // All three buttons are bound in each mode, including the third where it is hidden, so the
    // button names and tab numbers stay the same throughout.
    for (int tab = 1; tab <= 3; ++tab) {
        TabViewComponent::Factory factory;
        if (mode == 3)
            factory = [tab, data] {
                // Both names must match the registered ones letter for letter, or `contestPage`
                // finds no class.
                return contestPage(tab == 1 ? "AllianceContestRank2Ui" : "AllianceContestRnak1UI", tab, data);
            };
        else
            factory = [tab, mode] {
                return std::static_pointer_cast<engine::Node>(
                    BaseUi::make<AllianceBattleSeePagUi>(tab, mode));
            };
        tabViewComponent_->bindTabAndView("tab" + std::to_string(tab) + "Button", factory);
    }
    tabViewComponent_->resizeButton();
    // The tab of the mode's number opens first; mode 3's would be its hidden third tab, so it opens on its
    // first.
    tabViewComponent_->switchTab("tab" + std::to_string(mode == 3 ? 1 : mode) + "Button");
}
