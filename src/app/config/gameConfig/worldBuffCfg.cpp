#include "app/config/gameConfig/worldBuffCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

double worldBuffCfg::shownStrength(int buff, double count) {
    return count * engine::numberOr(engine::member(row(buff), "value"), 0) / 10;
}
