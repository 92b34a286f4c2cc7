/*
 * Builds the medal page by joining the medal catalogue with the player's collection into a sorted
 * list of entries, which the grid holds from construction on. Binding attaches the grid to its
 * panel and lists everything; later filter changes only choose among those entries. The models are
 * not read again, so a medal collected meanwhile appears grey until a new page is made.
 */
#include "app/ui/handBook/HandBookMedalUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "app/config/gameConfig/medalBookCfg.h"
#include "app/config/gameConfig/medalCfg.h"
#include "app/models/Medal.h"
#include "app/ui/handBook/HandBookMedalCellUi.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, HandBookMedalUi);

namespace {

std::vector<HandBookGrid::Entry> medalEntries() {
    struct Sorted {
        double sortId;
        HandBookGrid::Entry entry;
    };
    std::vector<Sorted> sorted;
    const nlohmann::json& collected = Medal::instance().get("handbook");
    const nlohmann::json& table = medalBookCfg::table().data();
    for (auto it = table.begin(); it != table.end(); ++it) {
        const long long quality =
            engine::wholeOr(engine::member(medalCfg::get(it.key()), "quality"), 1, "quality");
        // The table's key is the medal id. A medal without a `sortId` sorts as 0, and a collection
        // that is not an object leaves every medal uncollected.
        sorted.push_back({engine::numberOr(engine::member(it.value(), "sortId"), 0),
                          {it.key(), quality, collected.is_object() && collected.contains(it.key())}});
    }
    // Equal `sortId` values fall back to the id, compared as text, so the order is fixed: with the
    // same `sortId`, "10" comes before "9".
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.sortId, a.entry.id) < std::tie(b.sortId, b.entry.id);
    });
    std::vector<HandBookGrid::Entry> entries;
    for (auto& item : sorted)
        entries.push_back(std::move(item.entry));
    return entries;
}

}  // namespace

HandBookMedalUi::HandBookMedalUi()
    : BaseUi(uiPath("handBook", "HandBookTankNewUi")),
      grid_(medalEntries(), [](const HandBookGrid::Entry& entry) -> std::shared_ptr<engine::Node> {
          return BaseUi::make<HandBookMedalCellUi>(entry.id, entry.collected);
      }) {}

void HandBookMedalUi::bindUiNode() {
    const engine::Size cell = getStaticSize("HandBookMedalCellUi", uiPath("handBook", "HandBookMedalCellUi"));
    // The grid must be attached before the first load, which fills it.
    grid_.attach(field("HandBookListView"), cell.width, cell.height);
    loadHandBookList(kAll);
}

void HandBookMedalUi::loadHandBookList(int filter) {
    selectType_ = filter;
    grid_.load(filter);
}

void HandBookMedalUi::changeListView(std::optional<int> filter) {
    if (filter) loadHandBookList(*filter);
}
