/*
 * Adds a panel about the current formation to the shared drag swap and leads on to two further
 * dialogs. init fills the cards from the line-up, and formationInfo writes the panel from the
 * Matrix model, first at opening and then on each tick. The panel therefore needs no message from
 * the upgrade dialog, whereas the cards are rebuilt only when the preview dialog runs the callback
 * given to it.
 */
#include "app/ui/lineupExchange/LineupExchangeNewDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/Matrix.h"
#include "app/models/MatrixFunc.h"
#include "app/ui/camp/CampShipArrayUi.h"
#include "app/ui/lineupExchange/LineupExchangeDialog.h"
#include "app/ui/lineupExchange/LineupExchangeUpgradeDialog.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"

namespace {
std::shared_ptr<BaseUi> makeDialog(std::function<void()> callback) {
    return BaseUi::make<LineupExchangeNewDialog>(std::move(callback));
}
// The factory hands the opener's callback to the constructor; the development opener supplies an
// empty one.
const engine::ClassRegistrar<BaseUi, LineupExchangeNewDialog> registrar{"LineupExchangeNewDialog",
                                                                        &makeDialog};
const DevOpener devOpener{"LineupExchangeNewDialog",
                          {.make = [](const nlohmann::json&) { return makeDialog([] {}); }}};
}  // namespace

LineupExchangeNewDialog::LineupExchangeNewDialog(Callback callback)
    : LineupExchangeBoardDialog(uiPath("lineupExchange", "LineupExchangeNewDialog"), std::move(callback)) {
    FLEET_HANDLERS(LineupExchangeNewDialog, previewButtonClick, matrixButtonClick);
}

void LineupExchangeNewDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("formation"));
    setLocalStringForLabel("mainForceTitle", "maintask_ship_of_the_Line");
    setLocalStringForButton("matrixButton", "maintask_add_plus");
    setLocalStringForButton("previewButton", "maintask_preview");
    // Comes after the caption is set, since the width is to suit the text in the language in use.
    buttonAutoWidth(field<engine::Button>("previewButton"));
    setLocalStringForLabel("formationTitle", "maintask_the_current");
    setLocalStringForLabel("formationLeveTitle", "maintask_level");
}

void LineupExchangeNewDialog::init() {
    LineupExchangeBoardDialog::init();
    // Fills the cards through showEntry and records their touch areas; the drag finds no position
    // before this has run.
    initArray();
    setShown(field("moveNode"), false);
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) frame->setBackGroundVisible(true);
    formationInfo();
}

// Draws with setShipInfoCopy, where the preview dialog uses setShipInfo for the same entry.
void LineupExchangeNewDialog::showEntry(CampShipArrayUi& card, const nlohmann::json& entry) {
    card.setShipInfoCopy(entry);
}

void LineupExchangeNewDialog::fastTick(double dt) {
    LineupExchangeBoardDialog::fastTick(dt);
    // Reads the model and writes the labels again on each tick, so work added to formationInfo is
    // paid for every frame.
    formationInfo();
}

void LineupExchangeNewDialog::formationInfo() {
    const Matrix& matrix = Matrix::instance();
    const std::string key = matrix.currentKey();
    // A record that names no formation shows a dash and no bonus rows.
    setStringForLabel("formationTextLabel", key.empty() ? "--" : getlocal("maintask_name_" + key));
    const std::string top = std::to_string(MatrixFunc::maxLevel());
    // A named formation without a recorded level is shown at level 1. With a highest level of 20,
    // level 3 reads 3/20.
    setStringForLabel(
        "formationLeveTextLabel",
        key.empty() ? "--" : std::to_string(matrix.getMaintaskLevel(key).value_or(1)) + "/" + top);
    const Matrix::Multiply shown = matrix.getTheCurrentMatrixMultiply();
    // The pairs point at the labels inside `shown`, which has to stay alive until the loop is
    // over.
    const std::pair<const std::string*, double> slots[] = {{&shown.label1, shown.value1},
                                                           {&shown.label2, shown.value2}};
    for (int slot = 1; slot <= 2; ++slot) {
        const auto& [label, value] = slots[slot - 1];
        const std::string row = "formationProperty" + std::to_string(slot);
        // An empty label marks an unused slot. Its title and value are hidden together, and shown
        // again as soon as a formation uses the slot.
        const bool used = !label->empty();
        setShown(field(row + "Title"), used);
        setShown(field(row + "Label"), used);
        if (!used) continue;
        setStringForLabel(row + "Title", *label);
        setStringForLabel(row + "Label", engine::numberText(value));
    }
}

void LineupExchangeNewDialog::previewButtonClick() {
    // The preview dialog swaps entries in its own position list, so this one has to read the
    // line-up again when the preview closes; otherwise cards and drag would go on with the old
    // order.
    auto rebuild = guarded([this] { initArray(); });
    BaseUi::make<LineupExchangeDialog>(std::move(rebuild))->show();
}

void LineupExchangeNewDialog::matrixButtonClick() {
    // The upgrade dialog is shown first, and then the tutorial is moved on, so its next step finds
    // that dialog open.
    BaseUi::make<LineupExchangeUpgradeDialog>()->show();
    setNextUserLead();
}
