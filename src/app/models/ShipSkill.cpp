/*
 * Turns a skill id into display texts by reading the skill's row, and for leader skills the buff
 * row it names. The texts for the next level first resolve the following skill through `nextSkill`
 * and then run the same formatter on that id, or give "Max" when there is none. Nothing is stored
 * between calls.
 */
#include "app/models/ShipSkill.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/buffCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace {

constexpr const char* kMax = "Max";
constexpr long long kCannotRise = -1;
constexpr long long kHighest = -2;

const nlohmann::json& field(const std::string& skillId, const char* name) {
    return engine::member(skillCfg::get(skillId), name);
}

const nlohmann::json& buffOf(const std::string& skillId) {
    auto buff = idText(field(skillId, "buff"));
    return buff ? buffCfg::get(*buff) : engine::member(nlohmann::json(), "");
}

}  // namespace

std::string ShipSkill::combatValueText(const std::string& skillId) {
    // The row counts damage in ten-thousandths: 11000 / 10000 * 100 gives "110%".
    return engine::numberText(engine::numberOr(field(skillId, "damage"), 0) / 10000 * 100) + "%";
}

std::string ShipSkill::leaderValueText(const std::string& skillId) {
    const auto& buff = buffOf(skillId);
    // `listAt` counts from 1. The buff's first entry lists the attribute types and its second the
    // values in the same order, so index 1 in both is the first attribute.
    const auto type = engine::wholeOr(listAt(listAt(buff, 1), 1), 0, "buff type");
    const auto value = engine::numberOr(listAt(listAt(buff, 2), 1), 0);
    // A type without a display factor counts with factor 0 and shows "0%".
    return engine::numberText(value * gameCfg::attributeFactor(static_cast<int>(type)).value_or(0) * 100) +
           "%";
}

std::optional<std::string> ShipSkill::nextSkill(const std::string& skillId) {
    const auto& next = field(skillId, "nextSkill");
    // -1 and -2 are marks, not skill ids, and must not reach the row lookup. An absent or
    // unreadable `nextSkill` also ends here, so the callers show "Max" for it.
    auto number = engine::wholeOf(next, "nextSkill");
    if (!number || *number == kCannotRise || *number == kHighest) return std::nullopt;
    return idText(next);
}

std::string ShipSkill::nextCombatValueText(const std::string& skillId) {
    auto next = nextSkill(skillId);
    return next ? combatValueText(*next) : kMax;
}

std::string ShipSkill::nextLeaderValueText(const std::string& skillId) {
    auto next = nextSkill(skillId);
    return next ? leaderValueText(*next) : kMax;
}

std::string ShipSkill::levelText(const std::string& skillId) {
    return engine::numberText(engine::numberOr(field(skillId, "level"), 0)) + "/" +
           engine::numberText(engine::numberOr(gameCfg::get("maxskilllevel"), 10));
}

std::string ShipSkill::nextLevelText(const std::string& skillId) {
    auto next = nextSkill(skillId);
    return next ? levelText(*next) : kMax;
}

std::vector<ShipSkill::PanelLine> ShipSkill::leaderPanelLines(const std::string& skillId) {
    std::vector<PanelLine> lines;
    const auto& buff = buffOf(skillId);
    const auto& types = engine::arrayOr(listAt(buff, 1));
    const auto& values = listAt(buff, 2);
    const int quality = static_cast<int>(engine::wholeOr(field(skillId, "quality"), 0, "quality"));
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int type = static_cast<int>(engine::wholeOr(types[i], 0, "buff type"));
        // Types are walked from 0 but `listAt` counts from 1, so type 0 of the loop pairs with
        // value 1. A type without a matching value is still shown, with value 0.
        const double value = engine::numberOr(listAt(values, static_cast<long long>(i) + 1), 0);
        lines.push_back({"+" + gameCfg::attributeValueText(type, value), quality,
                         ModelServices::text("tank_add_type_" + std::to_string(type))});
    }
    return lines;
}

// Doubles each percent sign, so "20%" becomes "20%%"; text without one comes back unchanged.
std::string ShipSkill::localValue(const std::string& valueText) {
    std::string escaped;
    for (char c : valueText) {
        escaped += c;
        if (c == '%') escaped += '%';
    }
    return escaped;
}

std::optional<std::string> ShipSkill::upgradeRefusal(const std::string& skillId, double itemsHeld) {
    // A missing `nextSkill` defaults to the cannot-rise mark, so a skill without a row is refused
    // before its cost is read.
    const auto next = engine::wholeOr(field(skillId, "nextSkill"), kCannotRise, "nextSkill");
    if (next == kCannotRise) return ModelServices::text("camp_skill_cant_upgrade");
    if (next == kHighest) return ModelServices::text("camp_skill_already_max_level");
    // Holding exactly the cost is enough: with a cost of 5, 4 items are refused and 5 pass. A row
    // without a cost counts as 0.
    if (itemsHeld < engine::numberOr(field(skillId, "upgradeCostCount"), 0)) {
        return ModelServices::text("item_" + engine::valueText(field(skillId, "upgradeCostItem"))) +
               ModelServices::text("not_enough");
    }
    return std::nullopt;
}
