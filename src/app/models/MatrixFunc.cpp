/*
 * Does the arithmetic and the rule checks for formations and achievement steps from the
 * configuration tables. It holds no player state: levels, steps and resources come in as
 * arguments, and an empty level stands for a locked formation. Table sizes are found by counting
 * rows, and the upgrade and achievement functions use those counts as their limits.
 */
#include "app/models/MatrixFunc.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/manualCfg.h"
#include "app/config/gameConfig/manualStarCfg.h"
#include "app/config/gameConfig/manualUpgradeCfg.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace MatrixFunc {

namespace {
// One number from a list field of the formation's row; 0 when it is not a number, which for `type`
// means an unused slot.
double entry(int formation, const char* field, int bonus) {
    return engine::numberOr(listAt(engine::member(manualCfg::row(formation), field), bonus), 0);
}
}  // namespace

std::optional<double> formationBonus(int formation, int bonus, std::optional<long long> level) {
    if (entry(formation, "type", bonus) == 0) return std::nullopt;
    const double base = entry(formation, "baseValue", bonus);
    if (!level) return base;
    // The base belongs to level 1, so growth counts from there: base 100 and `upValue` 20 at level
    // 3 give 100 + 2 * 20 = 140.
    return base + static_cast<double>(*level - 1) * entry(formation, "upValue", bonus);
}

std::string nextGainText(int formation, int bonus, std::optional<long long> level) {
    if (level && *level >= maxLevel()) return "Max";
    return "+" + engine::numberText(entry(formation, "upValue", bonus));
}

// Counts rows from 1 up to the first missing one, so the table must have no gaps: rows after a gap
// would not count.
long long maxLevel() {
    long long rows = 0;
    while (!manualUpgradeCfg::row(rows + 1).is_null())
        ++rows;
    return rows;
}

std::optional<Cost> levelUpCost(std::optional<long long> level) {
    // A locked formation is priced like one at level 1, so both read row 2. The row read is that
    // of the level to be reached; with 30 rows, level 30 asks for 31 and gets nothing.
    const long long next = level ? *level + 1 : 2;
    if (next > maxLevel()) return std::nullopt;
    const auto& row = manualUpgradeCfg::row(next);
    return Cost{engine::valueText(engine::member(row, "item")),
                engine::numberOr(engine::member(row, "count"), 0),
                engine::numberOr(engine::member(row, "gold"), 0)};
}

// Gives the text key of the first obstacle, or nothing when the upgrade may go ahead. The order
// decides which message wins when several apply.
std::optional<std::string> levelUpRefusal(double playerLevel, std::optional<long long> level,
                                          double manualsHeld, double gold) {
    // Without a configured level there is no level gate.
    if (auto need = bigSwitchCfg::needLevel("matrixNeedLevel"); need && playerLevel < *need)
        return "maintask_upgrade_open";
    auto cost = levelUpCost(level);
    // Has to precede the two resource checks, which dereference the cost.
    if (!cost) return "maintask_achieve_maximum_level";
    if (manualsHeld < cost->count) return "maintask_manual_insufficient";
    if (gold < cost->gold) return "error_goldNotEnough";
    return std::nullopt;
}

int starSteps() {
    int rows = 0;
    while (!manualStarCfg::row(rows + 1).is_null())
        ++rows;
    return rows;
}

std::map<int, double> starTotals(int reached) {
    const int steps = starSteps();
    std::map<int, double> totals;
    // Stops at the table's end even if `reached` is larger. Steps of the same type add up, and a
    // row without a type is skipped.
    for (int step = 1; step <= reached && step <= steps; ++step) {
        const auto& row = manualStarCfg::row(step);
        auto type = engine::wholeOf(engine::member(row, "type"), "type");
        if (type) totals[static_cast<int>(*type)] += engine::numberOr(engine::member(row, "value"), 0);
    }
    return totals;
}

std::string starTotalText(double total) {
    // Totals are in hundredths of a per cent: 250 becomes 2.5 before the signs are added.
    return "+" + engine::numberText(total / 100) + "%";
}

// Open steps come first, then the reached ones, each group under a heading and left out when
// empty. With 2 of 4 steps reached the list is heading, 3, 4, heading, 1, 2.
std::vector<ListEntry> achievementList(int reached) {
    const int steps = starSteps();
    std::vector<ListEntry> list;
    if (reached < steps) {
        list.push_back({"maintask_achievement_no"});
        // The lower bound keeps a negative `reached` from listing steps below 1.
        for (int step = std::max(reached, 0) + 1; step <= steps; ++step)
            list.push_back({"", step});
    }
    if (reached > 0) {
        list.push_back({"maintask_achievement_have"});
        for (int step = 1; step <= std::min(reached, steps); ++step)
            list.push_back({"", step});
    }
    return list;
}

}  // namespace MatrixFunc
