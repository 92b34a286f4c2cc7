/*
 * Computes a ship's attributes from the ship tables and its own record, and sums up and formats
 * the attribute bonuses of the handbook. A ship's total starts from the base values at its level
 * and refit level, then takes its training points and the gains of each refit step reached. The
 * handbook part works in two stages: one function adds up raw table values by attribute type, the
 * other turns that map into display lines.
 */
#include "app/models/TankAttrFunc.h"

#include <algorithm>
#include <limits>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/models/TankPaper.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace TankAttrFunc {

namespace {

// Pairs the table column of a base value with the column of its growth per level.
struct Column {
    const char* attribute;
    const char* rate;
};
constexpr Column kColumns[] = {
    {"hp", "hpRate"}, {"dm1", "rateDm1"}, {"dm2", "rateDm2"}, {"df1", "rateDf1"}, {"df2", "rateDf2"}};

// The record key of an attribute type's `tankAddType` key: "dm" is the ship's attack kind.
std::string recordKey(int type, long long atkType) {
    auto key = engine::textOr(listAt(gameCfg::get("tankAddType"), type));
    // An attack kind of 2 turns "dm" into "dm2", so the gain goes to the one attack value that the
    // ship uses.
    if (key == "dm") return "dm" + std::to_string(atkType);
    return key;
}

}  // namespace

// Entry change + 1 is read because refit level 0 uses the first entry of each list.
nlohmann::json getTankBaseAttr(const std::string& type, long long level, long long change) {
    nlohmann::json record = nlohmann::json::object();
    for (const auto& column : kColumns) {
        const double base = engine::numberOr(tankCfg::listEntry(type, column.attribute, change + 1), 0);
        const double rate = engine::numberOr(tankCfg::listEntry(type, column.rate, change + 1), 0);
        // Growth counts from level 1: base 100 with rate 4 gives 140 at level 11. A negative base
        // is passed on unchanged at any level.
        record[column.attribute] = base < 0 ? base : base + static_cast<double>(level - 1) * rate;
    }
    record["spd"] = tankCfg::number(type, "spd");
    return record;
}

std::optional<nlohmann::json> getTankTotalAttrByTankId(const std::string& shipId) {
    const auto* ship = Tank::instance().getTankById(shipId);
    if (!ship) return std::nullopt;
    const auto type = engine::textOr(engine::member(*ship, "tanktype"));
    const auto level = engine::wholeOr(engine::member(*ship, "level"), 1, "level");
    const auto change = engine::wholeOr(engine::member(*ship, "change"), 0, "change");
    const auto atkType = static_cast<long long>(tankCfg::number(type, "atkType", 1));
    const auto base = getTankBaseAttr(type, level, change);
    auto total = base;

    const auto& train = engine::member(*ship, "train");
    // The order is that of the record's train list, entries 1 to 4.
    const std::string trained[] = {"hp", "dm" + std::to_string(atkType), "df1", "df2"};
    for (long long i = 0; i < 4; ++i)
        total[trained[i]] =
            engine::numberOr(total[trained[i]], 0) + engine::numberOr(listAt(train, i + 1), 0);

    // Steps 1 up to the current refit level each add their gain; a step without a usable id or
    // value is skipped. The upper bound on the id protects the casts to int.
    for (long long n = 1; n <= change; ++n) {
        auto id = engine::wholeOf(tankCfg::listEntry(type, "changeAddId", n), "changeAddId");
        auto value = engine::numberOf(tankCfg::listEntry(type, "changeAddValue", n));
        if (!id || !value || *id < 1 || *id > std::numeric_limits<int>::max()) continue;
        const auto key = recordKey(static_cast<int>(*id), atkType);
        if (!total.contains(key)) continue;
        const auto factor = gameCfg::attributeFactor(static_cast<int>(*id));
        // Rates apply to the base, not to the running total, so training and earlier steps do not
        // compound. With base 1000, 50 trained, value 10 and factor 0.01 the gain is 100 and the
        // total 1150. A type without a factor adds its value as it is.
        const double gain = factor ? engine::numberOr(base[key], 0) * *value * *factor : *value;
        total[key] = engine::numberOr(total[key], 0) + gain;
    }
    return total;
}

// Without a quality every entry that is not hidden counts. Entries of one effect type add up: 20
// and 30 make 50.
std::map<int, double> getHandbookAddAttr(std::optional<int> quality) {
    std::map<int, double> bonus;
    const auto& hidden =
        engine::arrayOr(engine::member(SwitchRecord::instance().getSwitchRecordData(), "hidepaper"));
    const auto& handBook = TankPaper::instance().getHandBook();
    for (auto it = handBook.begin(); it != handBook.end(); ++it) {
        const auto& id = it.key();
        // The hidden ids are compared as text, since the handbook's keys are text.
        if (std::any_of(hidden.begin(), hidden.end(),
                        [&](const nlohmann::json& h) { return idText(h) == id; }))
            continue;
        const auto& row = paperCfg::get(id);
        if (quality && engine::wholeOr(engine::member(row, "quality"), 0, "quality") != *quality) continue;
        auto type = engine::wholeOf(engine::member(row, "effectType"), "effectType");
        if (!type) continue;
        bonus[static_cast<int>(*type)] += engine::numberOr(engine::member(row, "effectValue"), 0);
    }
    return bonus;
}

// Gives a line for each type in the fixed order, also for those without a bonus, which show 0.
std::vector<std::pair<int, std::string>> handbookLines(const std::map<int, double>& bonus) {
    constexpr int kTypes[] = {22, 2, 4, 6, 8, 10, 17, 19, 24, 1, 3, 5, 7, 9};
    // The percent sign depends on the position in kTypes, so a type added among the first seven
    // must raise this number too.
    constexpr std::size_t kPercentLines = 7;
    std::vector<std::pair<int, std::string>> lines;
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        const int type = kTypes[i];
        auto it = bonus.find(type);
        double value = it == bonus.end() ? 0 : it->second;
        // Turns a rate into percent: 25 with factor 0.001 shows as 2.5.
        if (auto factor = gameCfg::attributeFactor(type)) value *= *factor * 100;
        lines.emplace_back(type, "+ " + engine::numberText(value) + (i < kPercentLines ? "%" : ""));
    }
    return lines;
}

}  // namespace TankAttrFunc
