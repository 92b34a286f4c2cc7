/*
 * Previews the rewards of a break-up or restore and sends the request once the player confirms.
 * init() builds the reward strip from a "|"-separated string and corrects the layout for a
 * scaled-down canvas. okButtonClick() hands the reply handling to a callback of its own and closes
 * without waiting for the server.
 */
#include "app/ui/parts/PartsBreakupRestoreDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/ui/Panel.h"

PartsBreakupRestoreDialog::PartsBreakupRestoreDialog(Action action, std::vector<std::string> ids,
                                                     std::string rewards, std::function<void()> onSuccess)
    : BaseDialog(uiPath("parts", "PartsBreakupRestoreDialog")),
      action_(action),
      ids_(std::move(ids)),
      rewards_(std::move(rewards)),
      onSuccess_(std::move(onSuccess)) {
    FLEET_HANDLERS(PartsBreakupRestoreDialog, backButtonClick, okButtonClick);
}

void PartsBreakupRestoreDialog::bindLocalString() {
    setLocalStringForButton("backButton", "back");
    setLocalStringForButton("okButton", "confirm");
}

void PartsBreakupRestoreDialog::init() {
    BaseDialog::init();
    coverTheDisplay();
    if (auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(frameUi()))
        frame->setTitle(getlocal(action_ == Action::Breakup ? "parts_breakup_title" : "parts_restore_title"));
    auto* panel = field("listViewPanel");
    if (!panel) return;
    const engine::Size cell =
        BaseUi::getStaticSize("CommonItemCellUi", uiPath("commonDialog", "CommonItemCellUi"));
    auto list = ListView::create(*panel, cell.width, panel->contentSize().height, 2);
    for (const std::string& item : Split(rewards_, "|")) {
        // An empty reward string or a doubled separator must not produce a blank cell.
        if (item.empty()) continue;
        list->addCell(
            [item]() -> std::shared_ptr<engine::Node> { return BaseUi::make<CommonItemCellUi>(item); });
    }
}

// Example: with a root scale of 0.5 and y of 100, lift is 100 / 0.5 = 200 canvas units. The canvas
// grows by 400 and moves down by 200, so it reaches 200 further both ways. Its children move up by
// 200 to stay where they were on the display.
void PartsBreakupRestoreDialog::coverTheDisplay() {
    engine::Node* top = uiRootNode();
    auto* canvas = dynamic_cast<engine::Panel*>(findField("rootPanel"));
    // A scale of 1 or more needs no correction, and 0 or less must not reach the divisions below.
    if (!top || !canvas || top->scaleX() >= 1 || top->scaleX() <= 0) return;
    const double scale = top->scaleX();
    const double lift = top->position().y / scale;
    BaseUi* frame = frameUi();
    canvas->setContentSize({canvas->contentSize().width, canvas->contentSize().height + 2 * lift});
    canvas->setPosition(canvas->position().x, canvas->position().y - lift);
    // The frame is left out of the shift because it gets its own scale and position below.
    for (const auto& child : canvas->children())
        if (child.get() != frame) child->setPosition(child->position().x, child->position().y + lift);
    if (!frame) return;
    // The inverse scale cancels the root's: 0.5 times 2 gives the frame its full size again.
    frame->setScale(1 / scale);
    frame->setPosition(0, 0);
}

void PartsBreakupRestoreDialog::backButtonClick() {
    close();
}

void PartsBreakupRestoreDialog::okButtonClick() {
    // The dialog closes at once, so the reply is handled by a callback that outlives it.
    const bool breakup = action_ == Action::Breakup;
    // The callback copies the flag and the opener's function instead of capturing the dialog. The
    // function may be empty, as the constructor's default is.
    auto done = onSuccess([breakup, then = onSuccess_](const nlohmann::json&) {
        CommonDialogTool::tips(getlocal(breakup ? "parts_breakup_success" : "parts_restore_success"));
        if (then) then();
    });
    const nlohmann::json ids = ids_;
    if (breakup)
        GameRequests::unguarded().partsBreakup(ids, done);
    else
        GameRequests::unguarded().partsRecovery(ids, done);
    close();
}
