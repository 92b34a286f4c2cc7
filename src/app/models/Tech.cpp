/*
 * Stores the technology levels as the server sent them and works out gains and upgrade costs from
 * the config tables when asked. Nothing derived is kept, so a new update shows in every getter at
 * once. The upgrade getters read the cost row of the next level, while getTechInfo reads the row
 * of the current one.
 */
#include "app/models/Tech.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/techCfg.h"
#include "app/config/gameConfig/techattrCfg.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {
// Entry `entry` of the key's cost in the techCfg row of `level`; null when there is none.
const nlohmann::json& cost(long long level, const std::string& key, long long entry) {
    // Entries count from 1: 1 is the gold, 2 the item id, 3 the item count.
    return listAt(engine::member(techCfg::row(level), key), entry);
}
}  // namespace

struct Tech::State {
    nlohmann::json allTech = nlohmann::json::object();
};

Tech& Tech::instance() {
    static Tech tech;
    return tech;
}

Tech::Tech() : state_(std::make_unique<State>()) {}
Tech::~Tech() = default;

void Tech::update(const nlohmann::json& part) {
    if (!part.is_object()) {
        engine::log("Tech: the technology part is not a record; it is ignored");
        return;
    }
    // The record is replaced whole, so a technology missing from a new reply reads as level 0.
    state_->allTech = part;
}

void Tech::clear() {
    state_->allTech = nlohmann::json::object();
}

void Tech::reset() {
    *state_ = State{};
}

const nlohmann::json& Tech::getAllTech() const {
    return state_->allTech;
}

const std::vector<std::string>& Tech::getTechKeys() {
    static const std::vector<std::string> keys = {"t1", "t2", "t3", "t4", "t5"};
    return keys;
}

long long Tech::getTechLevelById(const std::string& key) const {
    return engine::wholeOr(engine::member(state_->allTech, key), 0, key);
}

double Tech::getTechAttrById(const std::string& key) const {
    // A gain per level of 5 at level 3 gives 15; without a level or a config row the result is 0.
    return engine::numberOr(engine::member(techattrCfg::get(key), "lvadd"), 0) *
           static_cast<double>(getTechLevelById(key));
}

double Tech::getTechUpgradeGoldById(const std::string& key) const {
    // At level 3 this reads the gold of row 4.
    return engine::numberOr(cost(getTechLevelById(key) + 1, key, 1), 0);
}

std::pair<std::string, double> Tech::getTechUpgradeItemById(const std::string& key) const {
    const auto next = getTechLevelById(key) + 1;
    const auto& item = cost(next, key, 2);
    // A missing item id means there is no next level to pay for, so the count is not read.
    if (item.is_null()) return {"0", 0};
    return {engine::valueText(item), engine::numberOr(cost(next, key, 3), 0)};
}

nlohmann::json Tech::getTechInfo() const {
    auto info = nlohmann::json::object();
    for (const auto& key : getTechKeys()) {
        const auto level = getTechLevelById(key);
        nlohmann::json entry = {{"lv", level}, {"attr", getTechAttrById(key)}};
        // The gold entry stands for the whole cost: when it is null, all three cost keys are left
        // out, and a reader must test for them. At level 3 the costs come from row 3.
        if (!cost(level, key, 1).is_null()) {
            entry["needGold"] = cost(level, key, 1);
            entry["needItem"] = cost(level, key, 2);
            entry["needItemNum"] = cost(level, key, 3);
        }
        info[key] = std::move(entry);
    }
    return info;
}

std::string Tech::getTechIcon(const std::string& key) {
    return "ccs/UiImages/icon/keji_" + key + ".png";
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Tech",
    .dataKey = "tech",
    .update = [](const nlohmann::json& part) { Tech::instance().update(part); },
    .accountReset = [] { Tech::instance().reset(); },
    .reads = {},
});
const engine::ResetRegistry::Entry kReset{"Tech", engine::ResetRegistry::Layer::Game,
                                          [] { Tech::instance().reset(); }};
}  // namespace
