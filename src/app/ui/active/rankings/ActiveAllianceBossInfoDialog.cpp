/*
 * Lists the alliance boss's reward bands, one row each, in a scrolling list laid over the dialog's
 * "listView" panel. The dialog only hands out band numbers; each row reads its own band from the
 * configuration.
 */
#include "app/ui/active/rankings/ActiveAllianceBossInfoDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/ui/active/rankings/ActiveAllianceBossInfoCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ActiveAllianceBossInfoDialog, std::optional<int>);
static const DevOpener devOpener{"ActiveAllianceBossInfoDialog",
                                 {.arguments = {{"type", DevOpener::Kind::Number, true}}}};
static const DialogOpener dialogOpener{"ActiveAllianceBossInfoDialog"};

// A type left out counts as 1, the only one for which `init` builds the list.
ActiveAllianceBossInfoDialog::ActiveAllianceBossInfoDialog(std::optional<int> type)
    : BaseDialog(uiPath("active", "ActiveAllianceBossInfoDialog")), type_(type.value_or(1)) {}

void ActiveAllianceBossInfoDialog::bindLocalString() {
    setLocalStringForLabel("titleLable", "limtankrewardtitle");
}

void ActiveAllianceBossInfoDialog::init() {
    BaseDialog::init();
    if (type_ != 1) return;
    auto* panel = field("listView");
    if (!panel) return;
    // The list needs the size of a row before any row exists, so it is taken from the row's layout
    // file.
    const engine::Size cell =
        BaseUi::getStaticSize("ActiveAllianceBossInfoCellUi", ActiveAllianceBossInfoCellUi::filePath());
    listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    // Each factory captures its band by value, so it still holds the right number if it runs after
    // the loop has ended.
    for (int band = 1; band <= kBands; ++band)
        listView_->addCell([band]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<ActiveAllianceBossInfoCellUi>(band);
        });
}
