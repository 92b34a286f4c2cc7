/*
 * Asks for the ranking once, at init, and on success turns the "user_profile" array into view-mode
 * cells that both the list view and the row-keyed map hold.
 */
#include "app/ui/arena/ArenaRankUi.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/ListView.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/arena/ArenaListPanel.h"
#include "app/ui/arena/ArenaRankCellUi.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ArenaRankUi);

ArenaRankUi::ArenaRankUi() : BaseUi(uiPath("arena", "ArenaListViewUi")) {}

ArenaRankUi::~ArenaRankUi() = default;

void ArenaRankUi::init() {
    BaseUi::init();
    requests().getArenaRankList(onSuccess([this](const nlohmann::json& data) {
        if (!data.is_object() || data.empty()) return;
        fill(engine::arrayOr(engine::member(data, "user_profile")));
    }));
}

// Without a list view nothing is filled, and allCells stays empty too.
void ArenaRankUi::fill(const nlohmann::json& profiles) {
    listView_ = arena::makeListView(*this, "ArenaRankCellUi");
    if (!listView_) return;
    // Rows count from 1 and the array from 0, so row 10 reads profiles[9]; a list of four profiles
    // ends the loop after row 4.
    for (int row = 1; row <= kRows && static_cast<std::size_t>(row) <= profiles.size(); ++row) {
        auto cell = BaseUi::make<ArenaRankCellUi>(ArenaRankCellUi::kView, row,
                                                  profiles[static_cast<std::size_t>(row - 1)]);
        cells_[row] = cell;
        listView_->addCell(cell);
    }
    setUserField(kCellsField, cells_);
    listView_->doLayout();
}
