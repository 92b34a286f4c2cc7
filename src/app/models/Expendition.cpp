#include "app/models/Expendition.h"

#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/pirateCfg.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

Expendition& Expendition::instance() {
    static Expendition expendition;
    return expendition;
}

void Expendition::update(const nlohmann::json& serverData) {
    const auto& info = engine::member(serverData, "info");
    expenditionData = info.is_object() ? info : nlohmann::json::object();
}

const nlohmann::json& Expendition::getArenaData() const {
    return engine::member(expenditionData, "jingji");
}
const nlohmann::json& Expendition::getPirateData() const {
    return engine::member(expenditionData, "pirate");
}
const nlohmann::json& Expendition::getAnswersData() const {
    return engine::member(expenditionData, "answers");
}
const nlohmann::json& Expendition::getOilData() const {
    return engine::member(expenditionData, "oil");
}
const nlohmann::json& Expendition::getSaoDangData() const {
    return engine::member(expenditionData, "saodang");
}
const nlohmann::json& Expendition::getDefenseData() const {
    return engine::member(expenditionData, "defense");
}
const nlohmann::json& Expendition::getWorldNpcData() const {
    return engine::member(expenditionData, "worldnpc");
}

long long Expendition::pirateUsed(int row) const {
    const auto& list = getPirateData();
    if (list.is_array() && row >= 1 && static_cast<std::size_t>(row) <= list.size())
        return engine::wholeOr(list[static_cast<std::size_t>(row) - 1], 0, "pirate");
    if (!expenditionData.empty()) engine::log("Expendition: the pirate list has no row ", row);
    return 0;
}

long long Expendition::getDefenseCanChallengeNum() const {
    return engine::wholeOr(gameCfg::get("defencefailcnt"), 0, "defencefailcnt") -
           engine::wholeOr(engine::member(getDefenseData(), "challengeNum"), 0, "challengeNum");
}

long long Expendition::getPirateCostOil(int row) {
    return pirateCfg::costOil(row).value_or(0);
}

void Expendition::clear() {
    expenditionData = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Expendition",
    .dataKey = "expedition",
    .update = [](const nlohmann::json& part) { Expendition::instance().update(part); },
});
const engine::ResetRegistry::Entry kReset{"Expendition", engine::ResetRegistry::Layer::Game,
                                          [] { Expendition::instance().clear(); }};
}  // namespace
