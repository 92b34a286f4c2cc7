/*
 * Builds a scrolling list from the stored log. The constructor keeps the log, and init sets the
 * frame title and calls loadCellListView, which registers a maker for each usable entry. A cell
 * enters cells_ when its maker runs, so allCells holds only the cells built so far.
 */
#include "app/ui/goldMine/GoldMineLogDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/ui/goldMine/GoldMineLogCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, GoldMineLogDialog, nlohmann::json);
static const DevOpener devOpener{"GoldMineLogDialog",
                                 {.request = DevOpener::keepingReply([](engine::ReplyCallback done) {
                                      GameRequests::unguarded().getminegoldlog(std::move(done));
                                  }),
                                  .make = [](const nlohmann::json&) {
                                      return BaseUi::make<GoldMineLogDialog>(engine::member(
                                          engine::member(DevOpener::keptReply(), "data"), "log"));
                                  }}};

// A log that is no list becomes an empty one, so the dialog still opens, with no entries to show.
GoldMineLogDialog::GoldMineLogDialog(nlohmann::json log)
    : BaseDialog(uiPath("goldMine", "GoldMineLogDialog")),
      log_(log.is_array() ? std::move(log) : nlohmann::json::array()) {}

GoldMineLogDialog::~GoldMineLogDialog() = default;

void GoldMineLogDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("robPiece_report"));
    loadCellListView();
}

void GoldMineLogDialog::loadCellListView() {
    auto* panel = field("ListViewPanel");
    if (!panel) return;
    // The row size is taken from the cell's layout, since no cell exists yet to measure.
    const engine::Size row = BaseUi::getStaticSize("GoldMineLogCell", uiPath("goldMine", "GoldMineLogCell"));
    listView_ = ListView::create(*panel, row.width, row.height, 1);
    listView_->setEmptyMessage(getlocal("empty_message_fight_log"));
    int position = 0;
    for (const nlohmann::json& entry : log_) {
        // Counts before the check, so a left-out entry still uses up its number: if entry 2 is
        // malformed, the next cell has position 3. The button limit in GoldMineLogCell therefore
        // goes by the place in the log.
        ++position;
        if (!entry.is_array() || entry.size() < static_cast<std::size_t>(GoldMineLogCell::kPlaces)) {
            engine::log("GoldMineLogDialog: log entry ", position, " is not a list of ten places; left out");
            continue;
        }
        listView_->addCell(guarded([this, entry, position]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<GoldMineLogCell>(entry, position);
            cells_[position] = cell;
            setUserField(kCellsField, cells_);
            return cell;
        }));
    }
    listView_->doLayout();
}
