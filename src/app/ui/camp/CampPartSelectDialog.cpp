/*
 * Builds the list of parts for one slot and passes the player's pick to the opener. init creates
 * the list with the size of a row, loadListView walks the sorted part ids, keeps those that pass
 * fits and queues a builder for each, and the builder makes the row, marks it and files it through
 * storeCell. The decision to freeze is taken in init and completed after onEnter, so init has to
 * run first.
 */
#include "app/ui/camp/CampPartSelectDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Misc.h"
#include "app/models/PartRecords.h"
#include "app/models/Player.h"
#include "app/models/TankPart.h"
#include "app/ui/camp/CampPartSelectCellUi.h"
#include "app/ui/camp/controller/CampController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Lifetime.h"

namespace {

// The getLeadData value that means no guide step is pending; tutorialHolds treats any other value
// as a hold.
constexpr int kNoLeadStep = 100;

std::shared_ptr<BaseUi> makeDialog(std::string partIndex, int atkType, std::optional<std::string> notId,
                                   CampPartSelectDialog::Callback callback) {
    return BaseUi::make<CampPartSelectDialog>(nlohmann::json(std::move(partIndex)), atkType, std::move(notId),
                                              std::move(callback));
}
const engine::ClassRegistrar<BaseUi, CampPartSelectDialog> registrar{"CampPartSelectDialog", &makeDialog};
const DevOpener devOpener{
    "CampPartSelectDialog",
    {.arguments = {{"partIndex", DevOpener::Kind::Text}, {"atkType", DevOpener::Kind::Number}},
     .sample = "1,1",
     .make = [](const nlohmann::json& args) {
         // This object lives as long as the program, so the lifetime handed to addParts does not
         // end when the dialog closes.
         static const auto byName = std::make_shared<int>();
         // listAt counts from 1, so places 1 and 2 are the slot and the attack type.
         return makeDialog(engine::valueText(listAt(args, 1)),
                           static_cast<int>(engine::wholeOr(listAt(args, 2), 1, "atkType")), std::nullopt,
                           [](const std::string& partId) {
                               CampController::instance().addParts(engine::Lifetime::of(byName), 1, partId,
                                                                   {});
                           });
     }}};

}  // namespace

CampPartSelectDialog::CampPartSelectDialog(nlohmann::json partIndex, int atkType,
                                           std::optional<std::string> notId, Callback callback)
    : BaseDialog(uiPath("camp", "CampPartSelectDialog")),
      partIndex_(std::move(partIndex)),
      atkType_(atkType),
      notId_(std::move(notId)),
      callback_(std::move(callback)) {}

bool CampPartSelectDialog::tutorialHolds() {
    return Player::instance().tutorial().beforeLastCompulsoryGuide() ||
           Misc::instance().getLeadData() != kNoLeadStep;
}

void CampPartSelectDialog::init() {
    BaseDialog::init();
    // A frame of another type is left without this title.
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("camp_part_select_title"));
    if (auto* panel = field("listViewPanel")) {
        // The row size is read from the layout beforehand, because the list needs it before any
        // row exists.
        const engine::Size row =
            BaseUi::getStaticSize("CampPartSelectCellUi", uiPath("camp", "CampPartSelectCellUi"));
        listView_ = ListView::create(*panel, row.width, row.height, 1);
    }
    loadListView();
    // The dialog asks once and keeps the answer, whereas each row asks tutorialHolds again when it
    // binds.
    frozen_ = tutorialHolds();
    if (frozen_ && listView_) listView_->setTouchEnabled(false);
}

void CampPartSelectDialog::onEnter() {
    BaseDialog::onEnter();
    // The list clears the flag as it enters the scene, after this dialog, so the freeze sets it on the
    // next frame.
    if (frozen_) after(0, [] { listViewGlobalTouchBegin = true; });
}

// For slot 2 and attack type 1, a part of kind 2 passes with equipfor -1 or 1 and fails with 2.
// The slot is converted to double because the record's numbers are read as doubles. An id without
// a record never fits.
bool CampPartSelectDialog::fits(const std::string& partId, long long slot) const {
    if (notId_ && *notId_ == partId) return false;
    const nlohmann::json& part = TankPart::instance().getPartByPartId(partId);
    if (!part.is_object() || PartRecords::kind(part) != static_cast<double>(slot)) return false;
    const double equipfor = PartRecords::equipfor(part);
    return equipfor == -1 || equipfor == static_cast<double>(atkType_);
}

void CampPartSelectDialog::loadListView() {
    // The old rows are dropped and the emptied map is published first, so the tutorial cannot
    // reach rows of the previous list while the new one fills.
    allCells_.clear();
    setUserField(kCellsField, allCells_);
    firstFree_.reset();
    if (!listView_) return;
    listView_->setEmptyMessage(getlocal("empty_message_parts"));
    listView_->clear();
    // Both the number 3 and the text "3" give slot 3. If no whole number can be read, no part fits
    // and only the get-more row is listed.
    const std::optional<long long> slot = engine::wholeOrTextOf(partIndex_, "part index");
    const TankPart& parts = TankPart::instance();
    // The dot's rule needs the first free part, so the walk ends before any row is built.
    auto firstFree = std::make_shared<std::optional<std::string>>();
    // An empty slot makes the dot due without a further check. In an exchange the model has to
    // report a better part, and no answer counts as no.
    const bool dotDue = !notId_ || parts.checkBetterPartForPartInstanceId(*notId_).value_or(false);
    int place = 0;
    for (const std::string& id : parts.getAllPartsIdsForPartsSort()) {
        if (!slot || !fits(id, *slot)) continue;
        const bool worn = parts.getLoadForByPartsId(id).has_value();
        if (!worn && !*firstFree) *firstFree = id;
        // Places count the fitting parts only: if the first id does not fit and the next two do,
        // those get 1 and 2. The copy gives each builder its own number.
        const int at = ++place;
        // The builder runs after the loop has moved on, so the id, place and worn state are
        // captured by value. The stamp therefore shows the state at the time of listing. firstFree
        // is shared instead, since its value may still be found after an earlier builder was
        // queued.
        listView_->addCell(
            guarded([this, id, at, worn, firstFree, dotDue]() -> std::shared_ptr<engine::Node> {
                auto pick = guarded([this](const std::string& chosen) {
                    if (callback_) callback_(chosen);
                });
                auto cell = BaseUi::make<CampPartSelectCellUi>(id, pick);
                setShown(cell->field("stateImage"), worn);
                cell->setRedPoint(*firstFree == id && dotDue);
                storeCell(at, cell);
                return cell;
            }));
    }
    firstFree_ = *firstFree;
    // The closing row is made at once and does not pass through storeCell, so allCells holds part
    // rows only and the row count of the list is one higher than the parts listed.
    listView_->addCell(BaseUi::make<CampPartSelectCellUi>());
}

// Rows are filed by place, so the order in which they are built does not matter. The field is set
// again after each one so that it includes the new row.
void CampPartSelectDialog::storeCell(int place, const std::shared_ptr<engine::Node>& cell) {
    allCells_[place] = cell;
    setUserField(kCellsField, allCells_);
}
