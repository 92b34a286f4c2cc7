/*
 * Works on a row handed in by the caller rather than a key, so rows of another table with the same
 * form fit too.
 */
#include "app/config/gameConfig/taskCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(taskCfg);

namespace {
constexpr long long kThreshold = 1;
}

std::optional<long long> taskCfg::target(const nlohmann::json& row) {
    // A missing `aty` counts as 0, so the row is read as an action.
    const bool threshold = engine::wholeOr(engine::member(row, "aty"), 0, "aty") == kThreshold;
    return engine::wholeOf(engine::member(row, threshold ? "need" : "v"), threshold ? "need" : "v");
}

std::string taskCfg::description(const nlohmann::json& row) {
    const auto kind = engine::wholeOf(engine::member(row, "tty"), "tty");
    if (!kind) return "";
    const auto goal = target(row);
    // A row without a target still gets its text, with "0" filled in.
    return getlocal("task_desc_" + std::to_string(*kind), {goal ? std::to_string(*goal) : std::string("0")});
}
