/*
 * Lists the stages of one mode and turns a tapped card into a fight. `init` derives the pirate
 * rows from `index_` and registers a factory for each card; the card reports its row to
 * `onItemClick`, which passes it to the attack controller. The oil line and the guide lock are
 * refreshed on every frame.
 */
#include "app/ui/longMarch/LongMarchDetailDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/longMarch/LongMarchCellUi.h"
#include "app/ui/longMarch/LongMarchList.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, LongMarchDetailDialog, int, std::string);
// The driver titles the list by its mode, as the hub does.
static const DevOpener devOpener{
    "LongMarchDetailDialog",
    {.arguments = {{"index", DevOpener::Kind::Number}},
     .sample = "1",
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         // Anything but an array starting with an integer opens mode 1.
         const int index =
             args.is_array() && !args.empty() && args[0].is_number_integer() ? args[0].get<int>() : 1;
         const auto entry = commonCfg::instance().expeditionEntry(index);
         // A mode without an entry gets an empty title instead of a failed lookup.
         return BaseUi::make<LongMarchDetailDialog>(index, entry ? getlocal("longMarch_" + entry->name) : "");
     }}};

namespace {
constexpr int kRowsPerMode = 3;
}

// Uses the hub's layout, so the field names below are the same as in `LongMarchDialog`.
LongMarchDetailDialog::LongMarchDetailDialog(int index, std::string title)
    : BaseDialog(uiPath("longMarch", "LongMarchDialog")), index_(index), title_(std::move(title)) {}

LongMarchDetailDialog::~LongMarchDetailDialog() = default;

void LongMarchDetailDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(title_);
    setStringForLabel("lbOil", longMarchList::oilLine());
    auto* panel = field("panelScrollview");
    if (!panel) return;
    const engine::Size size =
        BaseUi::getStaticSize("LongMarchCellUi", uiPath("longMarch", "LongMarchCellUi"));
    listview_ = ListView::create(*panel, size.width, size.height, 1);
    if (index_ == 1 || index_ == 2) {
        for (int place = 1; place <= kRowsPerMode; ++place) {
            // Each mode owns three consecutive rows: mode 2 starts at 3 * 2 - 3 + 1 = 4 and ends
            // at 6.
            const int row = kRowsPerMode * index_ - kRowsPerMode + place;
            // The card is given the row as its index and the mode as its id. The callback needs
            // the row alone, so it drops the second argument.
            listview_->addCell(guarded([this, row, place]() -> std::shared_ptr<engine::Node> {
                auto cell = BaseUi::make<LongMarchCellUi>(
                    LongMarchCellUi::kStage, row, index_,
                    guarded([owner = this](int tapped, int) { owner->onItemClick(tapped); }));
                cell->setFlagImage(row);
                // A press scale of 1 leaves the card's size unchanged; the call is still needed
                // for telling a tap from a scroll.
                cell->useListTouch(*listview_, 1);
                itemcells_[place] = cell;
                setUserField(kCellsField, itemcells_);
                return cell;
            }));
        }
    }
    // Also reached by a mode without stages, so the empty list is laid out and locked like a full
    // one.
    listview_->doLayout();
    longMarchList::lockForGuide(*listview_);
}

void LongMarchDetailDialog::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    setStringForLabel("lbOil", longMarchList::oilLine());
    // The list is missing when the layout had no panel.
    if (listview_) longMarchList::followGuide(*listview_);
}

void LongMarchDetailDialog::onItemClick(int row) {
    AttackController::instance().attackPirate(row);
}
