/*
 * Joins three list pages under one TabViewComponent and sends the bottom bar's clicks to the page
 * in front. init sets the title, binds one page factory to each tab and opens the parts tab; after
 * that tabChanged adapts the bar to the tab. The click handlers ask currentPage for the page and
 * cast it to tell the break-up page from the other two. The count of parts is compared each frame.
 */
#include "app/ui/parts/PartsDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/models/TankPart.h"
#include "app/ui/camp/CampPartSelectAlertDialog.h"
#include "app/ui/commonDialog/CommonGetMoreDialog.h"
#include "app/ui/parts/PartsBreakupUi.h"
#include "app/ui/parts/PartsPartsUi.h"
#include "app/ui/parts/PartsRestoreUi.h"
#include "engine/core/Lifetime.h"

REGISTER_CLASS(BaseUi, PartsDialog);

static const DialogOpener dialogOpener{"PartsDialog"};

namespace {

constexpr int kGetMoreParts = 1;

template <class Page>
TabViewComponent::Factory pageFactory(std::weak_ptr<engine::Node> dialog, const char* name) {
    // The factory holds the dialog weakly and stores name as a bare pointer, so name must outlive
    // it, as the string literals passed below do. The page is published as a weak reference, so
    // the user field does not keep it alive.
    return [dialog, name] {
        auto page = BaseUi::make<Page>();
        if (auto owner = dialog.lock()) owner->setUserField(name, std::weak_ptr<engine::Node>(page));
        return std::static_pointer_cast<engine::Node>(page);
    };
}

}  // namespace

PartsDialog::PartsDialog() : BaseDialog(uiPath("parts", "PartsDialog")) {
    FLEET_HANDLERS(PartsDialog, getMoreButtonClick, selectBtnClick, breakUpBtnClick);
}

void PartsDialog::bindLocalString() {
    setLocalStringForButton(kPartsTab, "parts_tab_parts");
    setLocalStringForButton(kBreakupTab, "parts_tab_breakup");
    setLocalStringForButton(kRestoreTab, "parts_tab_restore");
    setLocalStringForButton("getMoreButton", "getMore");
    setLocalStringForButton("breakUpBtn", "breakUp");
}

void PartsDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("parts_title"));
    initTabView();
}

void PartsDialog::initTabView() {
    auto* tabs = field("tabTopPanel");
    auto* content = field("tabContentPanel");
    // Without both panels there is no tab component; currentPage then returns null, and the filter
    // and break-up clicks do nothing.
    if (!tabs || !content) return;
    auto changed = guarded([this](const std::string& tab) { tabChanged(tab); });
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content, changed);
    // weak_from_this is empty until a shared_ptr owns the dialog, so this cannot move into the
    // constructor.
    const std::weak_ptr<engine::Node> self = weak_from_this();
    tabViewComponent_->bindTabAndView(kPartsTab, pageFactory<PartsPartsUi>(self, "PartsPartsUi"));
    tabViewComponent_->bindTabAndView(kBreakupTab, pageFactory<PartsBreakupUi>(self, "PartsBreakupUi"));
    tabViewComponent_->bindTabAndView(kRestoreTab, pageFactory<PartsRestoreUi>(self, "PartsRestoreUi"));
    tabViewComponent_->switchTab(kPartsTab);
    // Sets the bar for the first tab directly, whether or not switchTab reports it; a second call
    // with the same tab changes nothing.
    tabChanged(kPartsTab);
}

void PartsDialog::tabChanged(const std::string& tabName) {
    // On the restore tab both tests are false, which leaves the filter button alone.
    setShown(field("breakUpBtn"), tabName == kBreakupTab);
    setShown(field("getMoreButton"), tabName == kPartsTab);
    setLocalStringForButton("selectBtn",
                            tabName == kBreakupTab ? "parts_select_quality" : "parts_select_type");
}

PartsListPage* PartsDialog::currentPage() const {
    // The tab name is an optional, so it is tested before it is dereferenced below.
    if (!tabViewComponent_ || !tabViewComponent_->getCurrentTabName()) return nullptr;
    return dynamic_cast<PartsListPage*>(tabViewComponent_->getTab(*tabViewComponent_->getCurrentTabName()));
}

void PartsDialog::getMoreButtonClick() {
    BaseUi::make<CommonGetMoreDialog>(kGetMoreParts)->show();
}

void PartsDialog::selectBtnClick() {
    PartsListPage* page = currentPage();
    if (!page) return;
    // The callbacks capture the page as a raw pointer and run after this method has returned, so
    // they are guarded by the page's lifetime and not the dialog's.
    const std::weak_ptr<engine::Node> weak = page->weak_from_this();
    if (auto* breakup = dynamic_cast<PartsBreakupUi*>(page)) {
        auto apply = engine::Lifetime::of(weak).guard(
            [breakup](const CampPartSelectAlertDialog::Choice&) { breakup->applyQualities(); });
        BaseUi::make<CampPartSelectAlertDialog>(PartsCellUi::kBreakup, apply, breakup->qualities())->show();
        return;
    }
    auto filter = engine::Lifetime::of(weak).guard([page](const CampPartSelectAlertDialog::Choice& choice) {
        // An empty choice becomes 0, which lists every type; a choice of 3 keeps type 3. If the
        // variant holds the other alternative, the filter stays as it was.
        if (const auto* type = std::get_if<std::optional<int>>(&choice))
            page->setTypeFilter(type->value_or(0));
    });
    BaseUi::make<CampPartSelectAlertDialog>(page->tab(), filter, std::optional<int>(page->typeFilter()))
        ->show();
}

void PartsDialog::breakUpBtnClick() {
    if (auto* breakup = dynamic_cast<PartsBreakupUi*>(currentPage())) breakup->breakUp();
}

void PartsDialog::fastTick(double) {
    // The text is its own key: going from "12/200" to "13/200" rewrites the label, and so does a
    // new limit.
    const std::string count = std::to_string(TankPart::instance().getAllParts().size()) + "/" +
                              std::to_string(TankPart::getPartsUpperLimit());
    onValueChange("count", count, [this, &count] { setStringForLabel("curNumberLabel", count); });
}
