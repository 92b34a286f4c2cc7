/*
 * Binds three medal pages to tab buttons and shows how full the medal inventory is. The tab names
 * serve twice, as the button nodes that get captions and as the keys under which the pages are
 * bound. init hands the tab component one factory per key and only then switches to the medal tab,
 * because the switch needs its binding in place. Each frame compares the count text with the last
 * one shown.
 */
#include "app/ui/medal/MedalDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/models/Medal.h"
#include "app/ui/medal/MedalBreakupUi.h"
#include "app/ui/medal/MedalRestoreUi.h"
#include "app/ui/medal/MedalText.h"
#include "app/ui/medal/MedalUi.h"

REGISTER_CLASS(BaseUi, MedalDialog);

namespace {

// The factory is kept by a component that the dialog owns, so it holds the dialog weakly; a shared
// pointer would make a cycle and keep the dialog alive. The page goes into the user field as a
// weak pointer too, so that field does not extend the page's life.
template <class Page>
TabViewComponent::Factory pageFactory(std::weak_ptr<engine::Node> dialog, const char* name) {
    return [dialog, name] {
        auto page = BaseUi::make<Page>();
        if (auto owner = dialog.lock()) owner->setUserField(name, std::weak_ptr<engine::Node>(page));
        return std::static_pointer_cast<engine::Node>(page);
    };
}

}  // namespace

MedalDialog::MedalDialog() : BaseDialog(uiPath("medal", "MedalDialog")) {
    FLEET_HANDLERS(MedalDialog, getMoreButtonClick);
}

void MedalDialog::bindLocalString() {
    setLocalStringForButton(kMedalTab, "medal_tab");
    setLocalStringForButton(kBreakupTab, "medal_breakup");
    setLocalStringForButton(kRestoreTab, "medal_recovery");
    setLocalStringForButton("getMoreButton", "getMore");
}

void MedalDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("mainTopUi_Medal"));
    setShown(field("getMoreButton"), false);
    auto* tabs = field("tabTopPanel");
    auto* content = field("tabContentPanel");
    // Without either panel the component stays null, which is why currentPage tests it first.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    const std::weak_ptr<engine::Node> self = weak_from_this();
    tabViewComponent_->bindTabAndView(kMedalTab, pageFactory<MedalUi>(self, "MedalUi"));
    tabViewComponent_->bindTabAndView(kBreakupTab, pageFactory<MedalBreakupUi>(self, "MedalBreakupUi"));
    tabViewComponent_->bindTabAndView(kRestoreTab, pageFactory<MedalRestoreUi>(self, "MedalRestoreUi"));
    tabViewComponent_->switchTab(kMedalTab);
}

BaseUi* MedalDialog::currentPage() const {
    if (!tabViewComponent_ || !tabViewComponent_->getCurrentTabName()) return nullptr;
    return dynamic_cast<BaseUi*>(tabViewComponent_->getTab(*tabViewComponent_->getCurrentTabName()));
}

void MedalDialog::getMoreButtonClick() {
    MedalText::openStore();
}

void MedalDialog::fastTick(double) {
    // Both numbers go into one string, so a change in either redraws the label: 12 medals with a
    // limit of 200 give "12/200".
    const std::string count = std::to_string(Medal::instance().getAllMedals().size()) + "/" +
                              std::to_string(Medal::getMedalsUpperLimit());
    onValueChange("count", count, [this, &count] { setStringForLabel("curNumberLabel", count); });
}
