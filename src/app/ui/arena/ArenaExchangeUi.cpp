/*
 * Fills a list panel with one exchange cell for each score-shop row that is still on offer.
 * `loadListView` makes the list, walks the table's ids in number order, drops the spent once-only
 * rows and hands the other cells both to the list and to `cells_`. The constructor only loads the
 * layout, so the panel stays empty until that call.
 */
#include "app/ui/arena/ArenaExchangeUi.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Expendition.h"
#include "app/ui/arena/ArenaExchangeCellUi.h"
#include "app/ui/arena/ArenaExchangeShop.h"
#include "app/ui/arena/ArenaListPanel.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ArenaExchangeUi);
static const DevOpener devOpener{"ArenaExchangeUi", {.make = [](const nlohmann::json&) {
                                     auto panel = BaseUi::make<ArenaExchangeUi>();
                                     panel->loadListView();
                                     return std::shared_ptr<BaseUi>(panel);
                                 }}};

namespace {

// The table's row ids in the order of their numbers.
std::vector<long long> rowIds(const nlohmann::json& rows) {
    std::vector<long long> ids;
    // JSON object keys come in text order, with "10" before "2", hence the numeric sort
    // afterwards. A key counts only when the parse uses all of it: "12" gives 12, while "12a"
    // stops early and is skipped.
    for (const auto& [key, value] : engine::objectOr(rows).items()) {
        long long id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (error == std::errc() && end == key.data() + key.size()) ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

ArenaExchangeUi::ArenaExchangeUi() : BaseUi(uiPath("arena", "ArenaListViewUi")) {}

ArenaExchangeUi::~ArenaExchangeUi() = default;

void ArenaExchangeUi::loadListView() {
    listView_ = arena::makeListView(*this, "ArenaExchangeCellUi");
    if (!listView_) return;
    // Places start again from 1 on each call, so cells of an earlier, longer list must not linger
    // behind the new ones.
    cells_.clear();
    const nlohmann::json& rows = arenaExchange::rows(arenaExchange::kScoreShop);
    const nlohmann::json& bought = engine::member(Expendition::instance().getArenaData(), "shop");
    int place = 0;
    for (long long id : rowIds(rows)) {
        const nlohmann::json& row = arenaExchange::row(arenaExchange::kScoreShop, id);
        // Goes by the count and not by the presence of the id: a once-only row recorded with 0
        // stays listed.
        if (arenaExchange::isOnceOnly(row) && arenaExchange::boughtCount(bought, id) == 1) continue;
        auto cell = BaseUi::make<ArenaExchangeCellUi>(id, row, arenaExchange::kScoreShop);
        cells_[++place] = cell;
        listView_->addCell(cell);
    }
    setUserField(kCellsField, cells_);
    listView_->doLayout();
}
