/*
 * Joins the bond config with two live models: Tank for the owned types and TankPaper for the bonds
 * in force. typeBonds builds the view of one ship type, while catalogueOrder and activeTotals walk
 * the whole config table and ask isActive about each id. Results are built anew on each call, so
 * they reflect the models at that moment.
 */
#include "app/models/BondFunc.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/entanglementcfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/models/ModelServices.h"
#include "app/models/Tank.h"
#include "app/models/TankPaper.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace BondFunc {

namespace {

std::vector<Bonus> bonusesOf(const nlohmann::json& row) {
    std::vector<Bonus> bonuses;
    const auto& types = engine::arrayOr(engine::member(row, "effectType"));
    const auto& values = engine::member(row, "effectValue");
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int type = static_cast<int>(engine::wholeOr(types[i], 0, "effectType"));
        // listAt counts from 1 and the loop from 0: the type at index 0 pairs with position 1 of
        // `effectValue`. A type with no number there gets 0.
        const double value = engine::numberOr(listAt(values, static_cast<long long>(i) + 1), 0);
        bonuses.push_back({type, value,
                           ModelServices::text("tank_add_type_" + std::to_string(type)) + "+" +
                               gameCfg::attributeValueText(type, value)});
    }
    return bonuses;
}

}  // namespace

std::vector<Bond> typeBonds(const std::string& type) {
    std::vector<Bond> bonds;
    const auto& owned = Tank::instance().getAllTanksId();
    for (const auto& entry : engine::arrayOr(engine::member(tankCfg::get(type), "entanglement"))) {
        auto id = idText(entry);
        if (!id) continue;
        const auto& row = entanglementcfg::get(*id);
        // `complete` starts true, and the first member not owned turns it false for good.
        Bond bond{*id, ModelServices::text("entanglementname" + *id), {}, true, bonusesOf(row)};
        for (const auto& member : engine::arrayOr(engine::member(row, "shipId"))) {
            auto ship = idText(member).value_or("");
            const bool has = owned.count(ship) > 0;
            bond.members.push_back({ship, has});
            bond.complete = bond.complete && has;
        }
        bonds.push_back(std::move(bond));
    }
    return bonds;
}

// Null, false, 0 and a text that reads as 0 mean inactive. A value that yields no number counts as
// active, since an empty optional differs from 0.0.
bool isActive(const std::string& bondId) {
    const auto& state = engine::member(TankPaper::instance().getFriendship(), bondId);
    return !state.is_null() && !(state.is_boolean() && !state.get<bool>()) &&
           engine::numberOrTextOf(state) != 0.0;
}

std::vector<std::string> catalogueOrder() {
    struct Entry {
        bool active;
        double sortId;
        std::string id;
    };
    std::vector<Entry> entries;
    const auto& table = entanglementcfg::table().data();
    for (auto it = table.begin(); it != table.end(); ++it)
        entries.push_back(
            {isActive(it.key()), engine::numberOr(engine::member(it.value(), "sortId"), 0), it.key()});
    // false sorts before true, so an inactive bond with `sortId` 5 precedes an active one with 1.
    // The id settles equal sort ids and is compared as text, which puts "10" before "9".
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.active, a.sortId, a.id) < std::tie(b.active, b.sortId, b.id);
    });
    std::vector<std::string> ids;
    for (auto& entry : entries)
        ids.push_back(std::move(entry.id));
    return ids;
}

std::map<int, double> activeTotals() {
    std::map<int, double> totals;
    const auto& table = entanglementcfg::table().data();
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (!isActive(it.key())) continue;
        for (const auto& bonus : bonusesOf(it.value()))
            totals[bonus.type] += bonus.value;
    }
    return totals;
}

std::string totalText(int type, double total) {
    const auto display = getProperIsPercent(type);
    // A percentage total of 150 with a divisor of 10 is shown as 15 and the percent sign.
    if (display.percent) return "+" + engine::numberText(total / display.divisor) + "%";
    return "+" + engine::numberText(total);
}

}  // namespace BondFunc
