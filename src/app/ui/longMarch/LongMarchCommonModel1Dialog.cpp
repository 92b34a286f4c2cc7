/*
 * Runs both older stage dialogs with one set of code; the thieves' class only passes another
 * layout, title key and first row to the protected constructor. `init` lays out the cards, and
 * `firstRow_` turns a place from 1 to 3 into a pirate row for cards and fights alike. The ticks
 * keep the oil line and the guide lock current, and `onExit` releases the pictures.
 */
#include "app/ui/longMarch/LongMarchCommonModel1Dialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/longMarch/LongMarchList.h"
#include "app/ui/longMarch/LongMarchSubCell.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, LongMarchCommonModel1Dialog);
REGISTER_CLASS(BaseUi, LongMarchCommonModel2Dialog);

namespace {
constexpr int kThievesFirstRow = 4;
}

LongMarchCommonModel1Dialog::LongMarchCommonModel1Dialog()
    : LongMarchCommonModel1Dialog("LongMarchCommonModel1Dialog", "longMarch_supportLine", 1) {}

LongMarchCommonModel1Dialog::LongMarchCommonModel1Dialog(const char* layout, const char* titleKey,
                                                         int firstRow)
    : BaseDialog(uiPath("longMarch", layout)), titleKey_(titleKey), firstRow_(firstRow) {
    FLEET_HANDLERS(LongMarchCommonModel1Dialog, difficultButton1Click, difficultButton2Click,
                   difficultButton3Click, homeButtonClick);
}

LongMarchCommonModel1Dialog::~LongMarchCommonModel1Dialog() = default;

LongMarchCommonModel2Dialog::LongMarchCommonModel2Dialog()
    : LongMarchCommonModel1Dialog("LongMarchCommonModel2Dialog", "longMarch_thief", kThievesFirstRow) {}

void LongMarchCommonModel1Dialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal(titleKey_));
    setStringForLabel("oilLabel", longMarchList::oilLine());
    auto* panel = field("listViewPanel");
    // Without the panel `listview_` stays null, which is why `tick` tests it; the oil line and the
    // buttons work regardless.
    if (!panel) return;
    // The first row also picks the card class. Its layout size is read before any card exists,
    // because the list needs it up front.
    const bool thieves = firstRow_ == kThievesFirstRow;
    const char* cellClass = thieves ? "LongMarchSub1Cell" : "LongMarchSubCell";
    const engine::Size size = BaseUi::getStaticSize(cellClass, uiPath("longMarch", cellClass));
    listview_ = ListView::create(*panel, size.width, size.height, 2);
    for (int place = 1; place <= kRows; ++place) {
        // Place 3 gives row 3 for the supply line (1 + 3 - 1) and row 6 for the thieves (4 + 3 -
        // 1).
        const int row = firstRow_ + place - 1;
        listview_->addCell(guarded([this, row, place, thieves]() -> std::shared_ptr<engine::Node> {
            std::shared_ptr<LongMarchSubCell> cell =
                thieves ? BaseUi::make<LongMarchSub1Cell>(row) : BaseUi::make<LongMarchSubCell>(row);
            // Cards are kept by place, not by row, so both dialogs use keys 1 to 3. The field is
            // set again after each card so that it includes the new one.
            itemcells_[place] = cell;
            setUserField(kCellsField, itemcells_);
            return cell;
        }));
    }
    listview_->doLayout();
    longMarchList::lockForGuide(*listview_);
}

void LongMarchCommonModel1Dialog::tick(double dt) {
    BaseDialog::tick(dt);
    if (listview_) longMarchList::followGuide(*listview_);
}

void LongMarchCommonModel1Dialog::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    setStringForLabel("oilLabel", longMarchList::oilLine());
}

// Uses the same sum as the cards, so button 2 starts row 2 or row 5. The two must change together,
// or a button would fight another stage than the card shows.
void LongMarchCommonModel1Dialog::attackRow(int place) {
    AttackController::instance().attackPirate(firstRow_ + place - 1);
}

void LongMarchCommonModel1Dialog::difficultButton1Click() {
    attackRow(1);
}

void LongMarchCommonModel1Dialog::difficultButton2Click() {
    attackRow(2);
}

void LongMarchCommonModel1Dialog::difficultButton3Click() {
    attackRow(3);
}

void LongMarchCommonModel1Dialog::homeButtonClick() {
    // The expedition list may not be open; then only this dialog closes.
    if (auto list = BaseDialog::getDialogForName("LongMarchDialog")) list->close();
    close();
}

void LongMarchCommonModel1Dialog::onExit() {
    // Asked first so that closing does not reach for the picture config when it was never loaded.
    if (resCfg::isLoaded()) {
        resCfg::instance().removeAllNpcImage();
        resCfg::instance().removeSpritesPlist(kSheet);
    }
    BaseDialog::onExit();
}
