/*
 * Shows the player's formation progress, with the number of reached steps in the Matrix model as
 * the source for both halves. bindLocalString fills the fixed labels and the bonus totals, and
 * init makes the list and has addListView fill it with headings and step cells.
 */
#include "app/ui/lineupExchange/LineupExchangeAchievementDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/CustomListView.h"
#include "app/models/Matrix.h"
#include "app/models/MatrixFunc.h"
#include "app/ui/lineupExchange/AchievementLeftCellUi.h"

REGISTER_CLASS(BaseUi, LineupExchangeAchievementDialog);

LineupExchangeAchievementDialog::LineupExchangeAchievementDialog()
    : BaseDialog(uiPath("lineupExchange", "LineupExchangeAchievementDialog")) {}

void LineupExchangeAchievementDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("maintask_title2"));
    setLocalStringForLabel("formationLabel", "maintask_achievement_title");
    setLocalStringForLabel("achievementAttributeTitle", "maintask_achievement_attribute");
    setLocalStringForLabel("explainLabel", "maintask_achievement_attribute_addmultiply");
    const std::map<int, double> totals = MatrixFunc::starTotals(Matrix::instance().reachedSteps());
    int line = 1;
    // The label rows count 1 to 5 while the types go up in twos: type 6 is the third, so it fills
    // attribute3Label with the caption tank_add_type_6. A type with no total yet is shown as 0.
    for (int type : kTypes) {
        const std::string index = std::to_string(line++);
        setLocalStringForLabel("attribute" + index + "Label", "tank_add_type_" + std::to_string(type));
        auto it = totals.find(type);
        setStringForLabel("attributeNumb" + index + "Label",
                          MatrixFunc::starTotalText(it == totals.end() ? 0 : it->second));
    }
}

void LineupExchangeAchievementDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) frame->setBackGroundVisible(true);
    if (auto* panel = field("listViewPanel")) {
        listView_ = CustomListView::create(*panel, 1);
        listView_->setName("listView");
    }
    // Must follow the creation of the list: without the panel the list stays null and addListView
    // does nothing.
    addListView();
}

// Appends to the list without clearing it, so a second call would show the entries twice.
void LineupExchangeAchievementDialog::addListView() {
    if (!listView_) return;
    for (const MatrixFunc::ListEntry& entry :
         MatrixFunc::achievementList(Matrix::instance().reachedSteps())) {
        // An entry with a header is a heading and has no step to compare.
        if (!entry.header.empty()) {
            listView_->addCell(BaseUi::make<AchievementLeftCellUi>(AchievementLeftCellUi::kHeading,
                                                                   std::nullopt, getlocal(entry.header)));
            continue;
        }
        // The last reached step counts as reached: with 3 steps reached, step 3 is drawn as
        // reached and step 4 as unreached.
        const int kind = entry.step <= Matrix::instance().reachedSteps() ? AchievementLeftCellUi::kReached
                                                                         : AchievementLeftCellUi::kUnreached;
        listView_->addCell(BaseUi::make<AchievementLeftCellUi>(kind, entry.step, std::nullopt));
    }
}
