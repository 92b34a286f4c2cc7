#include "app/config/gameConfig/worldBaseCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

std::string worldBaseCfg::killgift() {
    return engine::textOr(get("killgift"), "");
}

std::optional<long long> worldBaseCfg::showadvance() {
    return engine::wholeOf(get("showadvance"), "worldBaseCfg showadvance");
}
