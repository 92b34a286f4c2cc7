/*
 * Lists the blueprints that match a filter and marks the collected ones. Binding only prepares the
 * empty grid; the first listing comes from fastTick or from a filter change, whichever is first.
 * Each listing clears the grid and adds one cell maker per id, reading the collection afresh. The
 * chosen filter is kept, so a listing caused by a new blueprint stays on the same selection.
 */
#include "app/ui/handBook/HandBookTankNewUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/TankPaper.h"
#include "app/ui/handBook/HandBookCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, HandBookTankNewUi);

HandBookTankNewUi::HandBookTankNewUi() : BaseUi(uiPath("handBook", "HandBookTankNewUi")) {
    setDelayEnabled(true);
}

void HandBookTankNewUi::bindUiNode() {
    auto* panel = field("HandBookListView");
    // Without the panel there is no list view; loadHandBookList then still records the filter and
    // the ids but builds no cells.
    if (!panel) return;
    const engine::Size cell = getStaticSize("HandBookCellUi", uiPath("handBook", "HandBookCellUi"));
    listView_ = ListView::create(*panel, cell.width, cell.height, 1, kPerRow);
    listView_->setQuickRelease(true);
    listView_->setEmptyMessage(getlocal("loading"));
}

std::vector<std::string> HandBookTankNewUi::paperIds(int filter) {
    struct Entry {
        double sortId;
        std::string id;
    };
    std::vector<Entry> kept;
    const nlohmann::json& table = paperCfg::table().data();
    for (auto it = table.begin(); it != table.end(); ++it) {
        const nlohmann::json& row = it.value();
        // Super ships are not told by the blueprint's own quality: the row's `tankId` leads to the
        // ship table, where `ifspecial` must be 1. Any other filter except kAll is compared with
        // the quality, so filter 3 keeps quality 3, and a row without a quality is kept by filter
        // 1.
        if (filter == kSuperShips) {
            if (tankCfg::number(engine::valueText(engine::member(row, "tankId")), "ifspecial") != 1) continue;
        } else if (filter != kAll &&
                   engine::wholeOr(engine::member(row, "quality"), 1, "quality") != filter) {
            continue;
        }
        kept.push_back({engine::numberOr(engine::member(row, "sortId"), 0), it.key()});
    }
    // Sorts by `sortId`, missing ones as 0, then by id as text, so that equal values still give a
    // fixed order.
    std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.sortId, a.id) < std::tie(b.sortId, b.id);
    });
    std::vector<std::string> ids;
    ids.reserve(kept.size());
    for (auto& entry : kept)
        ids.push_back(std::move(entry.id));
    return ids;
}

void HandBookTankNewUi::loadHandBookList(int filter) {
    selectType_ = filter;
    listed_ = paperIds(filter);
    if (!listView_) return;
    listView_->clear();
    // From the first listing on, an empty grid means that nothing matches, not that it is still loading.
    if (auto* message = listView_->emptyMessageUi()) message->setString(getlocal("handbook_noEntries"));
    const nlohmann::json& collected = TankPaper::instance().getHandBook();
    for (const std::string& id : listed_) {
        const bool has = collected.is_object() && collected.contains(id);
        // The maker runs later, when its cell is needed, so it copies the id and flag; a reference
        // to the loop's variables would be dangling by then.
        listView_->addCell(
            [id, has]() -> std::shared_ptr<engine::Node> { return BaseUi::make<HandBookCellUi>(id, has); });
    }
}

// The list is laid out and moved back to the top before its cells are replaced. No filter leaves
// both the listing and the scroll position alone.
void HandBookTankNewUi::changeListView(std::optional<int> filter) {
    if (!filter) return;
    if (listView_) {
        listView_->doLayout();
        listView_->jumpToTop();
    }
    loadHandBookList(*filter);
}

void HandBookTankNewUi::fastTick(double) {
    const nlohmann::json& collected = TankPaper::instance().getHandBook();
    const std::size_t count = collected.is_object() ? collected.size() : 0;
    // seenCount_ starts empty, and an empty optional differs from every number, so the first tick
    // lists even when nothing is collected. Later ticks return here until the count changes.
    if (seenCount_ == count) return;
    seenCount_ = count;
    loadHandBookList(selectType_);
}
