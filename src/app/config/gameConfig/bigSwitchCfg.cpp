#include "app/config/gameConfig/bigSwitchCfg.h"

#include <nlohmann/json.hpp>

std::optional<double> bigSwitchCfg::needLevel(std::string_view key) {
    return numberOf(get(key));
}
