/*
 * Sets up the tab component over the layout's two panels and titles the frame. The constructor
 * settles the defaults, tab 1 and 0 percent, and bindUiNode uses them to register a maker for each
 * view and pick the opening tab. The views do their own listing and collecting.
 */
#include "app/ui/awardCenter/AwardCenterDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/ui/awardCenter/AwardCenterUi.h"
#include "app/ui/awardCenter/AwardMailboxUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, AwardCenterDialog, std::optional<int>, std::optional<double>);

static const DevOpener devOpener{
    "AwardCenterDialog",
    {.arguments = {{"showType", DevOpener::Kind::Number, true}, {"percent", DevOpener::Kind::Number, true}}}};

AwardCenterDialog::AwardCenterDialog(std::optional<int> showType, std::optional<double> percent)
    : BaseDialog(uiPath("awardCenter", "AwardCenterDialog")),
      showType_(showType.value_or(1)),
      percent_(percent.value_or(0)) {}

AwardCenterDialog::~AwardCenterDialog() = default;

void AwardCenterDialog::bindLocalString() {
    setLocalStringForButton(kRewardTab, "awardCenter_TabTitle1");
    setLocalStringForButton(kMailboxTab, "awardCenter_TabTitle2");
}

void AwardCenterDialog::bindUiNode() {
    auto* tabs = field("tabPanel");
    auto* content = field("contentPanel");
    // Without both panels no tab component is made, so tabViewComponent() can return null.
    if (!tabs || !content) return;
    tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
    setUserField("tabViewComponent", tabViewComponent_.get());
    // A local copy lets the makers hold the number itself instead of the dialog, since they may
    // run long after this method.
    const double percent = percent_;
    tabViewComponent_->bindTabAndView(kRewardTab, [percent] { return BaseUi::make<AwardCenterUi>(percent); });
    tabViewComponent_->bindTabAndView(kMailboxTab,
                                      [percent] { return BaseUi::make<AwardMailboxUi>(percent); });
    tabViewComponent_->resizeButton();
    // The switch comes last because it brings up the opening view, whose maker has to be bound by
    // then.
    tabViewComponent_->switchTab(showType_ == 2 ? kMailboxTab : kRewardTab);
}

void AwardCenterDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("awardCenter_title"));
}
