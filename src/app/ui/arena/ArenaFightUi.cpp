/*
 * Refills the rival list from the Arena model, first when the layout is bound and then on each
 * tick. The map of cells follows the list row by row, and both are emptied together.
 */
#include "app/ui/arena/ArenaFightUi.h"

#include "app/core/ui/lists/ListView.h"
#include "app/models/Arena.h"
#include "app/ui/arena/ArenaListPanel.h"
#include "app/ui/arena/ArenaRankCellUi.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ArenaFightUi);

ArenaFightUi::ArenaFightUi() : BaseUi(uiPath("arena", "ArenaListViewUi")) {}

ArenaFightUi::~ArenaFightUi() = default;

void ArenaFightUi::bindUiNode() {
    listView_ = arena::makeListView(*this, "ArenaRankCellUi");
    loadListView();
}

void ArenaFightUi::loadListView() {
    const nlohmann::json& list =
        engine::arrayOr(engine::member(Arena::instance().getArenaJinjilist(), "list"));
    // Returning before the clear is what keeps the old rows when the list is empty.
    if (list.empty() || !listView_) return;
    listView_->clear();
    cells_.clear();
    int row = 0;
    for (const nlohmann::json& entry : list) {
        ++row;
        auto cell = BaseUi::make<ArenaRankCellUi>(ArenaRankCellUi::kFight, row, entry);
        // Keys start at 1, because the counter is raised before its first use.
        cells_[row] = cell;
        listView_->addCell(cell);
    }
    setUserField(kCellsField, cells_);
    listView_->doLayout();
}

void ArenaFightUi::tick(double) {
    loadListView();
}
