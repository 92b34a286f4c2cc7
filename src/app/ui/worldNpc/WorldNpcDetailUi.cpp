/*
 * Turns the current boss record into rows of text and lists them in the panel. rowsFor is static
 * and reads only the given record and the config tables, so the choice and order of rows are
 * settled apart from any node; bindUiNode then makes one cell for each. The list is built once and
 * does not follow later changes of the record.
 */
#include "app/ui/worldNpc/WorldNpcDetailUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/worldBaseCfg.h"
#include "app/config/gameConfig/worldBuffCfg.h"
#include "app/config/gameConfig/worldSkillCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/worldNpc/WorldNpcDetailLabelUi.h"
#include "app/ui/worldNpc/WorldNpcRecord.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, WorldNpcDetailUi);

namespace {
// Must name the layout that WorldNpcDetailLabelUi loads, because the list takes its cell size from
// this file.
constexpr const char* kRowPath = "ccs/ui/worldNpc/WorldNpcDetailLabelUi.json";
}

WorldNpcDetailUi::WorldNpcDetailUi() : BaseUi(uiPath("worldNpc", "WorldNpcDetailUi")) {}

std::vector<WorldNpcDetailUi::Row> WorldNpcDetailUi::rowsFor(const nlohmann::json& record) {
    std::vector<Row> rows;
    // Without a current skill the class rows are left out, while the buffs and ship bonuses still
    // follow.
    if (const auto skill = WorldNpcRecord::skill(record)) {
        const nlohmann::json& entry = worldSkillCfg::row(*skill);
        for (int n = 1; n <= worldSkillCfg::kClasses; ++n) {
            const auto suffix = std::to_string(n);
            // Class and value are paired by number, `spe_1` with `spevalue_1`. A pair without a
            // class is skipped and the later ones are still read. Only the sign of the value
            // reaches the screen: 20 and 5 both read as strengthened.
            const auto shipClass = engine::wholeOf(engine::member(entry, "spe_" + suffix));
            const double value = engine::numberOr(engine::member(entry, "spevalue_" + suffix), 0);
            if (!shipClass) continue;
            rows.push_back({getlocal("tank_type_" + std::to_string(*shipClass)),
                            getlocal(value > 0 ? "worldNpc_strengthened" : "worldNpc_weakened")});
        }
    }
    // Slots count from 1 because the number also ends the text key, as in `worldNpc_BuffTitle2`. A
    // slot with nothing bought gets no row.
    for (int slot = 1; slot <= 2; ++slot) {
        const long long count = WorldNpcRecord::bought(record, slot);
        if (count == 0) continue;
        rows.push_back({getlocal("worldNpc_BuffTitle"),
                        getlocal("worldNpc_BuffTitle" + std::to_string(slot),
                                 {worldBuffCfg::shownStrength(slot, static_cast<double>(count))})});
    }
    // These rows come from the config alone and are the same for any record.
    for (const auto& [ship, bonus] : worldBaseCfg::buffshipdmg())
        rows.push_back({getlocal("tank" + ship), getlocal("worldNpc_shipBonus", {bonus})});
    return rows;
}

void WorldNpcDetailUi::bindUiNode() {
    auto* panel = field("listviewPanel");
    if (!panel) return;
    const engine::Size cell = BaseUi::getStaticSize("WorldNpcDetailLabelUi", kRowPath);
    listView_ = ListView::create(*panel, cell.width, cell.height, 1);
    for (const Row& row : rowsFor(WorldNpcRecord::current()))
        listView_->addCell(BaseUi::make<WorldNpcDetailLabelUi>(row.subject, row.effect));
}

void WorldNpcDetailUi::bindLocalString() {
    setLocalStringForLabel("titleLabel1", "worldNpc_detailTitle1");
    setLocalStringForLabel("titleLabel2", "worldNpc_detailTitle2");
}
