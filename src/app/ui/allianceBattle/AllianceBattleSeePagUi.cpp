/*
 * Fills a list with reward rows taken from config tables. `fatherIndex_` picks the group of tables
 * and `pSeeType_` the page within it. Each branch of `init` feeds its records to `addRow`, whose
 * type number, with an id for some tables, goes to the row cell along with the record.
 */
#include "app/ui/allianceBattle/AllianceBattleSeePagUi.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/allianceBattleCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/ui/contest/ContesResCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AllianceBattleSeePagUi, int, int);
static const DevOpener devOpener{
    "AllianceBattleSeePagUi",
    {.arguments = {{"tab", DevOpener::Kind::Number}, {"mode", DevOpener::Kind::Number}}, .sample = "1,1"}};

namespace {

// The rows "1" to "n" of a record keyed so.
template <class Add>
void eachRow(const nlohmann::json& rows, Add add) {
    // Walking by number keeps the rows in numeric order; the object's own order is by text, where
    // "10" comes before "2".
    const long long count = walkedCount(rows);
    for (long long i = 1; i <= count; ++i)
        add(static_cast<int>(i), engine::member(rows, std::to_string(i)));
}

}  // namespace

AllianceBattleSeePagUi::AllianceBattleSeePagUi(int seeType, int fatherIndex)
    : BaseUi(uiPath("allianceBattle", "AllianceBattleSeePagUi")),
      pSeeType_(seeType),
      fatherIndex_(fatherIndex) {}

void AllianceBattleSeePagUi::init() {
    BaseUi::init();
    auto* panel = field("contentPanel");
    if (!panel) return;
    // The list needs the row size before any row exists, so it is read from the row's layout.
    const engine::Size row = BaseUi::getStaticSize("ContesResCell", uiPath("contest", "ContesResCell"));
    listView_ = ListView::create(*panel, row.width, row.height, 1);
    auto addRow = [this](nlohmann::json data, std::optional<int> type, std::optional<int> id) {
        // Each factory owns its copy of the record, so it does not depend on the references used
        // while the list is filled.
        listView_->addCell([data = std::move(data), type, id] {
            return std::static_pointer_cast<engine::Panel>(BaseUi::make<ContesResCell>(data, type, id));
        });
    };
    if (fatherIndex_ == 2) {
        const GameTable& contest = GameConfigStore::instance().table("allianceStruggleCfg");
        const char* tables[] = {"allianceReward", "personalReward", "supportReward"};
        // Tested before `tables` is indexed; a page outside 1 to 3 leaves the list empty.
        if (pSeeType_ < 1 || pSeeType_ > 3) return;
        // Page 2 gives its rows type 2, pages 1 and 3 type 3; the row's number in the table goes
        // along as its id.
        const int kind = pSeeType_ == 2 ? 2 : 3;
        eachRow(contest.get(tables[pSeeType_ - 1]),
                [&](int number, const nlohmann::json& band) { addRow(band, kind, number); });
        return;
    }
    if (pSeeType_ == 2) {
        eachRow(allianceBattleCfg::get("rankReward"),
                [&](int, const nlohmann::json& band) { addRow(band, 2, std::nullopt); });
        return;
    }
    // The position in this array sets the id, 1 for a win up to 4 for a bye, so reordering it
    // changes the ids the cells receive.
    const char* results[] = {"allianceWin", "allianceDraw", "allianceLose", "allianceBye"};
    for (int i = 0; i < 4; ++i)
        addRow(allianceBattleCfg::get(results[i]), 1, i + 1);
}
