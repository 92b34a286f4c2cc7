#include "app/scenes/BattleEntry.h"

#include <nlohmann/json.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"

void BattleEntry::enter(const std::string& replyText, const nlohmann::json& param) {
    auto entry = engine::ClassRegistry::instance().create<BattleEntry>("BattleEntry");
    if (!entry) {
        engine::log("BattleEntry is not registered; the battle ", param.dump(), " is not shown");
        return;
    }
    entry->enterBattle(replyText, param);
}
