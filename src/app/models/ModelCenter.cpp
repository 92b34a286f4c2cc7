#include "app/models/ModelCenter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "engine/core/Log.h"

ModelCenter& ModelCenter::instance() {
    static ModelCenter center;
    return center;
}

ModelCenter::ModelCenter() {
    addClientModels();
}

void ModelCenter::reset() {
    entries_.clear();
    addClientModels();
}

// The models and the keys of their parts, in fill order.
void ModelCenter::addClientModels() {
    add(
        "Player", "user", [](const nlohmann::json& part) { Player::instance().update(part); },
        [] { Player::instance().clear(); });
    add(
        "SwitchRecord", "switch", [](const nlohmann::json& part) { SwitchRecord::instance().update(part); },
        [] { SwitchRecord::instance().clear(); });
    add(
        "Setting", "setting", [](const nlohmann::json& part) { Setting::instance().update(part); },
        [] { Setting::instance().clear(); });
    add("Misc", "", nullptr, [] { Misc::instance().clear(); });
}

const std::vector<std::string>& ModelCenter::logoutOrder() {
    static const std::vector<std::string> order = {
        "base",          "Misc",         "TankPaper",      "Activity", "GameEvent",
        "CommandCenter", "ChatInfo",     "ChatController", "Player",   "CountryBattle",
        "ServerBattle",  "Notification", "SwitchRecord",   "Buff",
    };
    return order;
}

void ModelCenter::add(const std::string& name, const std::string& dataKey, Update update, Clear clear) {
    Entry entry{name, dataKey, std::move(update), std::move(clear)};
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries_.end())
        *it = std::move(entry);
    else
        entries_.push_back(std::move(entry));
}

bool ModelCenter::has(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

void ModelCenter::fill(const nlohmann::json& data) {
    if (!data.is_object()) return;
    for (const auto& entry : entries_) {
        if (entry.dataKey.empty() || !entry.update) continue;
        auto part = data.find(entry.dataKey);
        if (part == data.end()) continue;
        // A malformed part must cost that model its update, not the client its other models.
        try {
            entry.update(*part);
        } catch (const nlohmann::json::exception& error) {
            engine::log("model ", entry.name, " could not take its part of the reply: ", error.what());
        }
    }
}

void ModelCenter::clearForLogout() {
    for (const auto& name : logoutOrder()) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
        if (it != entries_.end() && it->clear) it->clear();
    }
}
