#include "app/models/ServerBattle.h"

#include "app/config/gameConfig/countryMapBaseCfg.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

ServerBattle& ServerBattle::instance() {
    static ServerBattle map;
    return map;
}

ServerBattle::ServerBattle()
    : WarMap({.mapBase = &globalCountryMapBaseCfg::table,
              .storagePrefix = "countryBattle_g_activest",
              .timesAheadCount = true}) {}

void ServerBattle::update(const nlohmann::json& part) {
    if (!part.is_object()) return;
    WarMap::update(part);
    if (const nlohmann::json& result = engine::member(part, "activeReward"); !result.is_null())
        Misc::instance().setSwitchPeakWarResult(result.is_array() && !result.empty() ? result.front()
                                                                                     : nlohmann::json());
    recordStartTimes();
    if (listener_) {
        auto listener = listener_;
        listener();
    }
}

const nlohmann::json& ServerBattle::getMyCountry() const {
    return engine::member(engine::member(getMapInfo(), "myinfo"), "country");
}

const nlohmann::json& ServerBattle::getlastrank() const {
    return engine::member(getMapInfo(), "lastrank");
}

const nlohmann::json& ServerBattle::getCountryInfo() const {
    return engine::member(getMapInfo(), "countryinfo");
}

void ServerBattle::resetForProcess() {
    WarMap::resetForProcess();
    listener_ = nullptr;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "ServerBattle",
    .dataKey = "gcountrybattle",
    .update = [](const nlohmann::json& part) { ServerBattle::instance().update(part); },
    .clear = [] { ServerBattle::instance().clear(); },
    .reads = {"Misc"},
});
const engine::ResetRegistry::Entry kReset{"ServerBattle", engine::ResetRegistry::Layer::Game,
                                          [] { ServerBattle::instance().resetForProcess(); }};
}  // namespace
