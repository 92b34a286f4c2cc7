/*
 * Shows one officer's details in a scrollable body, with training and replacement when the officer
 * is viewed on a line-up position, or just an OK button otherwise. The constructor settles which
 * of the two applies, and binding sets the buttons and the body's callback by it. Finished
 * training refills the body and tells the opener; a replacement closes the dialog.
 */
#include "app/ui/officer/OfficerDetailedDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "app/ui/officer/OfficerDetailedTopUi.h"
#include "app/ui/officer/OfficerNurturanceDialog.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

const engine::ClassRegistrar<BaseUi, OfficerDetailedDialog> registrar{"OfficerDetailedDialog",
                                                                      &OfficerDetailedDialog::create};
const DevOpener devOpener{"OfficerDetailedDialog",
                          {.arguments = {{"officerId", DevOpener::Kind::Text},
                                         {"mode", DevOpener::Kind::Number, true},
                                         {"positionIndex", DevOpener::Kind::Number, true}},
                           .sample = "1001,0,1",
                           .make = [](const nlohmann::json& args) {
                               // Without a mode or position the defaults 1 and 0 give the
                               // informing form; 1001,0,1 opens officer 1001 with actions on
                               // position 1.
                               return OfficerDetailedDialog::create(
                                   engine::valueText(listAt(args, 1)),
                                   static_cast<int>(engine::wholeOr(listAt(args, 2), 1, "mode")),
                                   static_cast<int>(engine::wholeOr(listAt(args, 3), 0, "positionIndex")),
                                   {});
                           }}};

}  // namespace

// Returns null for an officer without a config row, so a caller has to test the result before
// showing it. Going through here rather than make is what keeps unknown ids out of the dialog.
std::shared_ptr<BaseUi> OfficerDetailedDialog::create(std::string officerId, int mode, int positionIndex,
                                                      std::function<void()> onChange) {
    if (!officerText::known(officerId)) {
        engine::log("OfficerDetailedDialog: the officer ", officerId, " has no officerCfg row; no dialog");
        return nullptr;
    }
    return BaseUi::make<OfficerDetailedDialog>(std::move(officerId), mode, positionIndex,
                                               std::move(onChange));
}

// Mode 0 survives only with a valid position: mode 0 with position 0 becomes mode 1, and so does
// any other mode number. The position is then taken from mode_, not from the argument, so mode_
// has to be declared before positionIndex_, as members are initialised in declaration order.
OfficerDetailedDialog::OfficerDetailedDialog(std::string officerId, int mode, int positionIndex,
                                             std::function<void()> onChange)
    : BaseDialog(uiPath("officer", "OfficerDetailedDialog")),
      officerId_(std::move(officerId)),
      // Actions belong to a line-up position; without one the dialog only informs.
      mode_(mode == 0 && positionIndex >= 1 && positionIndex <= Formation::positionCount ? 0 : 1),
      positionIndex_(mode_ == 0 ? positionIndex : 0),
      onChange_(std::move(onChange)) {
    FLEET_HANDLERS(OfficerDetailedDialog, promoteButtonClick, upgradeButtonClick, okButtonClick);
}

void OfficerDetailedDialog::bindUiNode() {
    setShown(field("promoteButton"), mode_ == 0);
    setShown(field("upgradeButton"), mode_ == 0);
    setShown(field("okButton"), mode_ == 1);
    // Kept as a member because trained refills it after the officer has changed.
    body_ = BaseUi::make<OfficerDetailedTopUi>(officerId_, mode_, positionIndex_);
    if (mode_ == 0) {
        body_->setChangeCallback(guarded([this] { openLineup(); }));
    }
    auto* view = field("viewPanel");
    if (!view) return;
    const auto size = body_->contentSize();
    // The whole body is a single cell of its own size, which leaves the scrolling to the list.
    auto list = ListView::create(*view, size.width, size.height, 1);
    list->addCell(body_);
    list->jumpToTop();
}

void OfficerDetailedDialog::init() {
    BaseDialog::init();
    // The cast gives null for another kind of frame, and the title is then left out.
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("officer_detail_title"));
}

void OfficerDetailedDialog::bindLocalString() {
    setLocalStringForButton("promoteButton", "officer_promote");
    setLocalStringForButton("upgradeButton", "upgrade");
    setLocalStringForButton("okButton", "officer_ok");
}

void OfficerDetailedDialog::promoteButtonClick() {
    openTraining(OfficerNurturanceDialog::kPromotionPage);
}

void OfficerDetailedDialog::upgradeButtonClick() {
    openTraining(OfficerNurturanceDialog::kLevelUpPage);
}

void OfficerDetailedDialog::okButtonClick() {
    close();
}

void OfficerDetailedDialog::openTraining(int page) {
    // The training dialog opens on top while this one stays, so the callback is what brings the
    // new values back here.
    auto training = BaseUi::make<OfficerNurturanceDialog>(officerId_, page, guarded([this] { trained(); }));
    training->show();
}

// The body is refilled before the opener is told, so this dialog is already current when onChange_
// runs. The opener may have passed no callback.
void OfficerDetailedDialog::trained() {
    if (body_) body_->fill();
    if (onChange_) onChange_();
}

// Reached only through the callback set in mode 0, so the position is a valid one. The dialog is
// made by its registered name, and a result that is null or no BaseDialog ends in the log line.
// Once the replacement is reported this dialog closes, as it was opened for the officer who held
// the position before.
void OfficerDetailedDialog::openLineup() {
    std::function<void()> replaced = guarded([this] { close(); });
    auto made = engine::ClassRegistry::instance().createWith<BaseUi, int, std::function<void()>>(
        "OfficerLineupDialog", positionIndex_, std::move(replaced));
    if (auto dialog = std::dynamic_pointer_cast<BaseDialog>(made)) {
        dialog->show();
        return;
    }
    engine::log("OfficerDetailedDialog: OfficerLineupDialog is not part of the client yet");
}
