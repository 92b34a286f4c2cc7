/*
 * Shows one rank band: its caption and a left-aligned row of the items in its gift. The cell keeps
 * its own copy of the band, and `bindUiNode` splits the gift text and places the item cells from
 * it. When the cell is made by name, the band is first looked up by its key in list 1.
 */
#include "app/ui/worldNpc/WorldNpcRewardCellUi.h"

#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/contest/ContestRewardCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

namespace {
// Made by name from a band of list 1, by its key.
const engine::ClassRegistrar<BaseUi, WorldNpcRewardCellUi> registrar{
    "WorldNpcRewardCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        const std::string key = args.empty() ? std::string() : engine::valueText(args[0]);
        for (const auto& band : worldRewardCfg::bands(1))
            if (band.key == key) return BaseUi::make<WorldNpcRewardCellUi>(band);
        // An unknown key stops here instead of giving an empty cell.
        throw std::invalid_argument("the world boss's rewards have no rank band \"" + key + "\"");
    }};
const DevOpener devOpener{"WorldNpcRewardCellUi",
                          {.arguments = {{"band", DevOpener::Kind::Text}}, .sample = "1"}};
}  // namespace

WorldNpcRewardCellUi::WorldNpcRewardCellUi(worldRewardCfg::Band band)
    : BaseListViewCellUi(uiPath("worldNpc", "WorldNpcRewardCellUi")), band_(std::move(band)) {}

std::string WorldNpcRewardCellUi::title(const worldRewardCfg::Band& band) {
    return ContestRewardCellUi::bandCaption(band.rankUp, band.rankDown, false);
}

void WorldNpcRewardCellUi::bindUiNode() {
    setStringForLabel("titleLabel", title(band_));
    setShown(findField("descLable"), false);
    auto* area = findField("centerPanel");
    if (!area) return;
    // Cells are anchored at their centre, so the first stands half a slot in: with slots of 130
    // the centres are at 65, 195 and 325.
    double x = kItemSlot / 2;
    for (const std::string& item : Split(band_.gift, "|")) {
        // An empty piece, as in "a||b", takes no slot, because `x` moves on only after a cell has
        // been placed.
        if (item.empty()) continue;
        auto cell = BaseUi::make<CommonItemCellUi>(item, std::nullopt, std::nullopt, true);
        cell->setScale(0.8);
        cell->setAnchorPoint({0.5, 0.5});
        cell->setPosition(x, area->contentSize().height / 2);
        area->addChild(cell);
        x += kItemSlot;
    }
}
