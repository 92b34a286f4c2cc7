/*
 * Builds the two lists of the lucky-rank board from one record. celladd must be called by the
 * owner, since binding sets only the column captions. Both lists go through the same template,
 * which differs in row class, panel and items.
 */
#include "app/ui/arena/ArenaLuckyRankUi.h"

#include "app/core/ui/lists/ListView.h"
#include "app/ui/arena/ArenaLuckyRankCellUi1.h"
#include "app/ui/arena/ArenaLuckyRankCellUi2.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ArenaLuckyRankUi);

namespace {

// A lazy list over `panel` with rows of `cellClass`'s layout, one for each item of `items`.
template <class Cell>
std::shared_ptr<ListView> lazyList(BaseUi& board, const char* panel, const char* cellClass,
                                   const nlohmann::json& items) {
    auto* area = board.field(panel);
    // A layout without the panel leaves that list null, so leftList and rightList can return
    // nullptr.
    if (!area) return nullptr;
    const engine::Size row = BaseUi::getStaticSize(cellClass, BaseUi::uiPath("arena", cellClass));
    auto list = ListView::create(*area, row.width, row.height, 1);
    // Rows are numbered from 1: the items [8,500] and [20,300] become rows 1 and 2.
    int index = 0;
    for (const nlohmann::json& item : engine::arrayOr(items)) {
        ++index;
        // The row is made only when the list calls this function, after the loop has ended, so
        // index and item are captured by value; references would dangle by then.
        list->addCell(
            [index, item]() -> std::shared_ptr<engine::Node> { return BaseUi::make<Cell>(index, item); });
    }
    list->doLayout();
    return list;
}

}  // namespace

ArenaLuckyRankUi::ArenaLuckyRankUi() : BaseUi(uiPath("arena", "ArenaLuckyRankUi")) {}

ArenaLuckyRankUi::~ArenaLuckyRankUi() = default;

void ArenaLuckyRankUi::bindLocalString() {
    setLocalStringForLabel("LrankNumLabel", "arenaTime");
    setLocalStringForLabel("RrankNumLabel", "arenaTime");
    setLocalStringForLabel("nameLabel", "arenaName");
    setLocalStringForLabel("LdiamondLabel", "gem");
    setLocalStringForLabel("RdiamondLabel", "gem");
}

void ArenaLuckyRankUi::celladd(const nlohmann::json& record) {
    // Kept before the lists are built, because both read their items from the member.
    record_ = record;
    left_ = lazyList<ArenaLuckyRankCellUi1>(*this, "leftListViewCellPanel", "ArenaLuckyRankCellUi1",
                                            engine::member(record_, "today_lucky_user"));
    right_ = lazyList<ArenaLuckyRankCellUi2>(*this, "rightListViewCellPanel", "ArenaLuckyRankCellUi2",
                                             engine::member(record_, "today_lucky"));
}
