/*
 * Draws one ranking row from a copy of its values, so a record refilled later does not alter a
 * cell already made.
 */
#include "app/ui/worldNpc/WorldNpcRankLabelCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

namespace {
// Made by name from a ranking row [rank, name, level, damage].
const engine::ClassRegistrar<BaseUi, WorldNpcRankLabelCellUi> registrar{
    "WorldNpcRankLabelCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // The single row is wrapped as a one-row `ranklist`, so it is parsed by the same rules as
        // the real ranking. A missing, non-array or short argument gives no rows, and the cell is
        // made from a default `RankRow`: empty texts and a damage of 0.
        const auto rows = WorldNpcRecord::rankRows(
            {{"ranklist", nlohmann::json::array({args.empty() ? nlohmann::json() : args[0]})}});
        return BaseUi::make<WorldNpcRankLabelCellUi>(rows.empty() ? WorldNpcRecord::RankRow{} : rows.front());
    }};
const DevOpener devOpener{"WorldNpcRankLabelCellUi", {.arguments = {{"row", DevOpener::Kind::Json, true}}}};
}  // namespace

WorldNpcRankLabelCellUi::WorldNpcRankLabelCellUi(WorldNpcRecord::RankRow row)
    : BaseListViewCellUi(uiPath("worldNpc", "WorldNpcRankLabelCellUi")), row_(std::move(row)) {}

void WorldNpcRankLabelCellUi::bindLocalString() {
    setStringForLabel("rankingLabel1", row_.rank);
    setStringForLabel("rankingLabel2", row_.name);
    setStringForLabel("rankingLabel3", row_.level);
    setStringForLabel("rankingLabel4", utilsNumTranslateThousand(row_.damage));
}
