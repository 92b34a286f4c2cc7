/*
 * Ties four tabs to page makers and lets the bottom bar act on whichever page is current. `init`
 * binds the tabs through `initLoadingUi` and selects the ship tab, and the tab component reports
 * the tab through a callback that lays out the bar. Buttons that need a page look it up when
 * tapped and do nothing while there is none. Both ways out of the dialog end in one release of the
 * ship card pictures.
 */
#include "app/ui/handBook/HandBookDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/models/FeatureGate.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/handBook/EntanglementDialog.h"
#include "app/ui/handBook/HandBookMedalUi.h"
#include "app/ui/handBook/HandBookOfficerUi.h"
#include "app/ui/handBook/HandBookTankNewUi.h"
#include "app/ui/handBook/HandBookTankPropertyUi.h"
#include "app/ui/handBook/HandBookTankSelectUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, HandBookDialog);

static const DialogOpener dialogOpener{"HandBookDialog"};

namespace {

constexpr double kOfficerNeedLevel = 50;
constexpr double kInfoWidthMargin = 10;
constexpr double kInfoHeightMargin = 5;

// The page of a tab as the dialog uses it.
HandBookPage* asPage(engine::Node* node) {
    // Gives nullptr for a null node as well as for a node that is no catalogue page, so callers
    // need a single test.
    return dynamic_cast<HandBookPage*>(node);
}

}  // namespace

HandBookDialog::HandBookDialog() : BaseDialog(uiPath("handBook", "HandBookDialog")) {
    FLEET_HANDLERS(HandBookDialog, propertyButtonClick, selectButtonClick, fettersButtonClick,
                   infoButtonClick);
}

void HandBookDialog::bindLocalString() {
    setLocalStringForButton("infoButton", "description");
    setLocalStringForButton("propertyButton", "handbook_property");
    setLocalStringForButton("selectButton", "handbook_select");
    setLocalStringForButton("fettersButton", "entanglementTile");
    setLocalStringForButton(kTankTab, "handbook_Tank");
    setLocalStringForButton(kSuperTankTab, "handbook_SuperTank");
    setLocalStringForButton(kMedalTab, "handbook_Medal");
    setLocalStringForButton(kOfficerTab, "handbook_Hero");
}

void HandBookDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("handbook_title"));
    initLoadingUi();
    // Fits the button to its translated caption: a title of 80 x 20 makes it 90 x 25.
    if (auto* info = field<engine::Button>("infoButton")) {
        const engine::Size title = info->titleLabel().contentSize();
        info->setContentSize({title.width + kInfoWidthMargin, title.height + kInfoHeightMargin});
    }
    setDelayEnabled(true);
}

void HandBookDialog::initLoadingUi() {
    auto* tabs = field("tabPanel");
    auto* content = field("contentPanel");
    // Without both panels there is no tab component. The page lookups then give nullptr, and the
    // info button falls back to the ship text.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(
        *tabs, *content, guarded([this](const std::string& tab) { layOutButtonBar(tab); }));
    // The closing `true` is given for the two ship pages, the ones that arrive a frame after their
    // tab; the medal page goes without it.
    tabViewComponent_->bindTabAndView(
        kTankTab, [] { return std::static_pointer_cast<engine::Node>(BaseUi::make<HandBookTankNewUi>()); },
        true);
    tabViewComponent_->bindTabAndView(
        kSuperTankTab,
        [] {
            auto page = BaseUi::make<HandBookTankNewUi>();
            // The same page class serves both ship tabs, so this one is switched to the super
            // ships before it is handed over.
            page->changeListView(HandBookPage::kSuperShips);
            return std::static_pointer_cast<engine::Node>(page);
        },
        true);
    tabViewComponent_->bindTabAndView(
        kMedalTab, [] { return std::static_pointer_cast<engine::Node>(BaseUi::make<HandBookMedalUi>()); });

    const auto officerSwitch = engine::numberOrTextOf(SwitchRecord::instance().get("funOfficer"));
    const Gate officerLevel{.levelKey = "officerNeedLevel",
                            .absentLevel = kOfficerNeedLevel,
                            .levelRefusal = "buildingOpenlevelUnlock"};
    // Three outcomes come from the switch: 1 leaves the choice to the level gate, 0 means not
    // opened yet, and anything else, an unset switch included, keeps the initial `Hidden`.
    if (officerSwitch == 1.0)
        officerTab_ = FeatureGate::check(officerLevel).open() ? OfficerTab::Open : OfficerTab::LevelLocked;
    else if (officerSwitch == 0.0)
        officerTab_ = OfficerTab::Unopened;
    switch (officerTab_) {
        case OfficerTab::Open:
            tabViewComponent_->bindTabAndView(kOfficerTab, [] {
                auto page = BaseUi::make<HandBookOfficerUi>();
                page->setVisible(true);
                return std::static_pointer_cast<engine::Node>(page);
            });
            break;
        case OfficerTab::LevelLocked:
            // The maker shows a toast and returns no page, so the tab never gets one to show. The
            // refusal text is worked out now and stored in the maker, so a level gained while the
            // dialog is open changes neither the text nor the binding.
            tabViewComponent_->bindTabAndView(
                kOfficerTab,
                [refusal = FeatureGate::refusal(
                     FeatureGate::check(officerLevel))]() -> std::shared_ptr<engine::Node> {
                    CommonDialogTool::tips(refusal);
                    return nullptr;
                },
                false, true);
            break;
        case OfficerTab::Unopened:
            tabViewComponent_->bindTabAndView(
                kOfficerTab,
                []() -> std::shared_ptr<engine::Node> {
                    CommonDialogTool::tips(getlocal("unopened2"));
                    return nullptr;
                },
                false, true);
            break;
        // Nothing is bound to this tab, so its button has to go as well.
        case OfficerTab::Hidden:
            setShown(field(kOfficerTab), false);
            break;
    }
    // Waits until the officer tab has been bound or hidden, because only then is the set of tabs
    // settled.
    tabViewComponent_->resizeButton();
    // Comes last because selecting a tab needs its maker bound. It gives the dialog its first page
    // and tab name.
    tabViewComponent_->switchTab(kTankTab);
}

// Places the buttons at fractions of the bar's width. With a width of 640 the ship tab has bonds
// at 128, bonus at 320 and filter at 512. The super ship tab shows only the bonus, at 320. On the
// medal and officer tabs the bonus takes the place of the hidden bonds button at 128, with the
// filter at 512.
void HandBookDialog::layOutButtonBar(const std::string& tabName) {
    auto* bar = field("buttonPanel");
    auto* bonds = field("fettersButton");
    auto* bonus = field("propertyButton");
    auto* filter = field("selectButton");
    if (!bar || !bonds || !bonus || !filter) return;
    const double width = bar->contentSize().width;
    const auto place = [width](engine::Node* button, double fraction) {
        // Only x is set; each button keeps its own height from the layout.
        button->setPosition(width * fraction, button->position().y);
    };
    const bool shipTab = tabName == kTankTab;
    const bool superTab = tabName == kSuperTankTab;
    bonds->setVisible(shipTab);
    filter->setVisible(!superTab);
    place(bonds, 0.2);
    place(bonus, shipTab || superTab ? 0.5 : 0.2);
    place(filter, 0.8);
}

HandBookPage* HandBookDialog::page(const std::string& tabName) const {
    return tabViewComponent_ ? asPage(tabViewComponent_->getTab(tabName)) : nullptr;
}

HandBookPage* HandBookDialog::currentPage() const {
    // The name is tested before it is read, since no tab may have been selected yet.
    if (!tabViewComponent_ || !tabViewComponent_->getCurrentTabName()) return nullptr;
    return page(*tabViewComponent_->getCurrentTabName());
}

void HandBookDialog::propertyButtonClick() {
    // The ship pages come a frame after their tab: a tap before that has no page to read.
    auto* current = currentPage();
    if (!current) return;
    // Reading the tab name needs no further test: a current page exists only when the component
    // and the name do.
    BaseUi::make<HandBookTankPropertyUi>(current->selectType(), *tabViewComponent_->getCurrentTabName())
        ->show();
}

void HandBookDialog::selectButtonClick() {
    auto* current = currentPage();
    if (!current) return;
    // Copied when the filter window opens, so the choice goes to the page it was opened from even
    // if another tab is current by then. The callback looks the page up again by name instead of
    // keeping a pointer to it.
    const std::string tab = *tabViewComponent_->getCurrentTabName();
    BaseUi::make<HandBookTankSelectUi>(current->selectType(), guarded([this, tab](int filter) {
                                           if (auto* opened = page(tab)) opened->changeListView(filter);
                                       }))
        ->show();
}

void HandBookDialog::fettersButtonClick() {
    BaseUi::make<EntanglementDialog>()->show();
}

// Ships and super ships share one text, which also serves when no tab is selected. The title joins
// the tab's word with a common ending.
void HandBookDialog::infoButtonClick() {
    const std::string tab = tabViewComponent_ && tabViewComponent_->getCurrentTabName()
                                ? *tabViewComponent_->getCurrentTabName()
                                : kTankTab;
    std::string word = "handbook_Tank";
    std::string text = "explainDesc_Atlas";
    if (tab == kMedalTab) {
        word = "handbook_Medal";
        text = "explainDesc_Medal";
    } else if (tab == kOfficerTab) {
        word = "handbook_Officer";
        text = "explainDesc_Officer";
    }
    CommonDescDialog(getlocal(word) + getlocal("explainTitle_Atlas"), getlocal(text));
}

// Closing and leaving the scene both ask for the release, in either order; whichever comes second
// finds `released_` set and does nothing.
void HandBookDialog::close() {
    BaseDialog::close();
    releaseCardPictures();
}

void HandBookDialog::onExit() {
    BaseDialog::onExit();
    releaseCardPictures();
}

void HandBookDialog::releaseCardPictures() {
    // Returns before the flag is set when the resource config is not loaded, so a later call can
    // still do the release.
    if (released_ || !resCfg::isLoaded()) return;
    released_ = true;
    resCfg::instance().removeAllTankMImage();
}
