/*
 * Builds the officer page from the officer catalogue and two parts of the officer model, the
 * collection and the pieces held. The entries are computed once, in the constructor, and kept by
 * the grid; binding attaches the grid and lists them all, and a filter change lists again from the
 * same entries. officerEntries is static, so the current list can also be had without a page.
 */
#include "app/ui/handBook/HandBookOfficerUi.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/officerBookCfg.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/models/Officer.h"
#include "app/ui/handBook/HandBookOfficerCellUi.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, HandBookOfficerUi);

HandBookOfficerUi::HandBookOfficerUi()
    : BaseUi(uiPath("handBook", "HandBookOfficerUi")),
      grid_(officerEntries(), [](const HandBookGrid::Entry& entry) -> std::shared_ptr<engine::Node> {
          return BaseUi::make<HandBookOfficerCellUi>(entry.id, entry.collected);
      }) {}

std::vector<HandBookGrid::Entry> HandBookOfficerUi::officerEntries() {
    const nlohmann::json& collected = Officer::instance().get("handbook");
    const nlohmann::json& pieces = Officer::instance().get("pinfo");
    std::vector<HandBookGrid::Entry> entries;
    // The order comes from idsInOrder; nothing is sorted here, and the grid keeps the order it is
    // given.
    for (const std::string& id : officerBookCfg::idsInOrder()) {
        const bool has = collected.is_object() && collected.contains(id);
        // A count that is no number counts as none.
        const bool piecesHeld = engine::numberOrTextOf(engine::member(pieces, id)).value_or(0) > 0;
        // A missing `isActive` reads as 0 and so lists the officer unconditionally. With
        // `isActive` 1, no pieces and no collection the officer is skipped; a single piece is
        // enough to list it, still as uncollected.
        const bool always = engine::numberOr(engine::member(officerBookCfg::get(id), "isActive"), 0) == 0;
        if (!always && !piecesHeld && !has) continue;
        const long long quality =
            engine::wholeOr(engine::member(officerCfg::get(id), "quality"), 1, "quality");
        entries.push_back({id, quality, has});
    }
    return entries;
}

void HandBookOfficerUi::bindUiNode() {
    const engine::Size cell = getStaticSize("HandBookOfficerCellUi", HandBookOfficerCellUi::filePath());
    grid_.attach(field("panelListView"), cell.width, cell.height);
    loadHandBookList(kAll);
}

void HandBookOfficerUi::loadHandBookList(int filter) {
    selectType_ = filter;
    grid_.load(filter);
}

void HandBookOfficerUi::changeListView(std::optional<int> filter) {
    if (filter) loadHandBookList(*filter);
}
