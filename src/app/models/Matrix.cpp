/*
 * Answers questions about the player's formations by joining the stored server record with the
 * formation tables. Formation keys are turned into table rows by `rowOf`, levels come from the
 * record, and the bonus arithmetic is left to `MatrixFunc`. Nothing derived is cached, so an
 * update only has to replace the record.
 */
#include "app/models/Matrix.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/manualCfg.h"
#include "app/models/MatrixFunc.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

namespace {
// The attribute types the achievement summary lists, whether or not a reached step adds to them.
constexpr int kAchievementTypes[] = {2, 4, 6, 8, 10};
}  // namespace

Matrix& Matrix::instance() {
    static Matrix matrix;
    return matrix;
}

void Matrix::update(const nlohmann::json& record) {
    MatrixData = record.is_object() ? record : nlohmann::json::object();
}

// Returns a copy, so the result stays good after the next update replaces the record.
nlohmann::json Matrix::get(const nlohmann::json& key) const {
    const auto& value = engine::member(MatrixData, engine::valueText(key));
    if (value.is_boolean() && !value.get<bool>()) return nullptr;
    return value;
}

std::optional<long long> Matrix::getMaintaskLevel(const std::string& key) const {
    if (!getMaintaskUnlock(key)) return std::nullopt;
    // An unlocked entry without a `level` counts as level 1.
    return engine::wholeOr(engine::member(engine::member(engine::member(MatrixData, "info"), key), "level"),
                           1, "level");
}

bool Matrix::getMaintaskUnlock(const std::string& key) const {
    const auto& info = engine::member(MatrixData, "info");
    // `contains` has to come first, because `[]` on a const object requires the key to exist. An
    // entry stored as null counts as locked.
    return info.is_object() && info.contains(key) && !info[key].is_null();
}

std::string Matrix::getAddAttribute(const nlohmann::json& type, const nlohmann::json& target) {
    return getlocal("maintask_AddRange" + engine::valueText(target)) +
           getlocal("tank_add_type_" + engine::valueText(type));
}

const std::array<std::string, Matrix::kFormations>& Matrix::getMatrixKey() {
    static const std::array<std::string, kFormations> keys{"m1", "m2", "m3", "m4", "m5", "m6"};
    return keys;
}

int Matrix::rowOf(const std::string& key) {
    const auto& keys = getMatrixKey();
    auto it = std::find(keys.begin(), keys.end(), key);
    // Rows count from 1, so "m3" at offset 2 gives 3 and 0 is free to mean "no such formation".
    return it == keys.end() ? 0 : static_cast<int>(it - keys.begin()) + 1;
}

std::string Matrix::currentKey() const {
    const std::string key = engine::valueText(engine::member(MatrixData, "cm"));
    // An unknown `cm` becomes an empty text, which `getTheCurrentMatrixMultiply` turns into row 0
    // and a blank result.
    return rowOf(key) ? key : std::string();
}

int Matrix::reachedSteps() const {
    // The clamp bounds the server's number by the table: with 10 steps, a `star` of 12 gives 10
    // and -1 gives 0.
    return static_cast<int>(std::clamp<long long>(
        engine::wholeOr(engine::member(MatrixData, "star"), 0, "star"), 0, MatrixFunc::starSteps()));
}

Matrix::Multiply Matrix::getTheCurrentMatrixMultiply(std::optional<std::string> key) const {
    const std::string shown = key.value_or(currentKey());
    const int row = rowOf(shown);
    Multiply result;
    if (!row) return result;
    // Empty for a locked formation, which `formationBonus` then values at its base, so locked
    // formations can be previewed too.
    const std::optional<long long> level = getMaintaskLevel(shown);
    const auto& cfg = manualCfg::row(row);
    // Fills one label and value pair. For an unused slot, type 0, the value is already 0 and the
    // label stays empty.
    auto slot = [&](int bonus, std::string& label, double& value) {
        value = MatrixFunc::formationBonus(row, bonus, level).value_or(0);
        const auto& type = listAt(engine::member(cfg, "type"), bonus);
        if (engine::numberOr(type, 0) == 0) return;
        label =
            getAddAttribute(type, listAt(engine::member(cfg, "target"), bonus)) + getlocal("symbol_Colon");
    };
    slot(1, result.label1, result.value1);
    slot(2, result.label2, result.value2);
    return result;
}

std::map<std::string, std::string> Matrix::getAchievementsTheCurrent() const {
    const std::map<int, double> totals = MatrixFunc::starTotals(reachedSteps());
    std::map<std::string, std::string> texts;
    for (int type : kAchievementTypes) {
        // A type that no reached step raised is missing from the totals and is shown with a sum of
        // 0.
        auto it = totals.find(type);
        texts[getlocal("tank_add_type_" + std::to_string(type))] =
            MatrixFunc::starTotalText(it == totals.end() ? 0 : it->second);
    }
    return texts;
}

void Matrix::clear() {
    MatrixData = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Matrix",
    .dataKey = "matrix",
    .update = [](const nlohmann::json& part) { Matrix::instance().update(part); },
    .accountReset = [] { Matrix::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"Matrix", engine::ResetRegistry::Layer::Game,
                                          [] { Matrix::instance().clear(); }};
}  // namespace
