/*
 * Registers the normal stages and uses the stage id's number to choose between this table and the
 * elite one. The daily attack count is looked up in this table alone.
 */
#include "app/config/gameConfig/challengeCfg.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/spechallengeCfg.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(challengeCfg);

bool challengeCfg::isNormalStage(std::string_view stageId) {
    long long number = 0;
    const auto* end = stageId.data() + stageId.size();
    auto [at, error] = std::from_chars(stageId.data(), end, number);
    // The whole text must parse: "100101" is normal, while "100100", "100101x" and an empty id are
    // not.
    return error == std::errc() && at == end && number > kLastEliteId;
}

const nlohmann::json& challengeCfg::campaignStage(std::string_view stageId) {
    return isNormalStage(stageId) ? get(stageId) : spechallengeCfg::get(stageId);
}

std::optional<long long> challengeCfg::dayAtkCount(std::string_view stageId) {
    return engine::wholeOf(engine::member(get(stageId), "dayAtkCount"), "challengeCfg dayAtkCount");
}
