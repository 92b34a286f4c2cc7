/*
 * Reads one buff's fields by its number, with 0 standing in for whatever is absent.
 */
#include "app/config/gameConfig/worldBuffCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(worldBuffCfg);

double worldBuffCfg::shownStrength(int buff, double count) {
    // The product is a double, so tenths survive: 3 purchases of value 5 show as 1.5.
    return count * engine::numberOr(engine::member(row(buff), "value"), 0) / 10;
}

long long worldBuffCfg::num(int buff) {
    return engine::wholeOr(engine::member(row(buff), "num"), 0, "worldBuffCfg num");
}

double worldBuffCfg::gem(int buff) {
    return engine::numberOr(engine::member(row(buff), "gem"), 0);
}

long long worldBuffCfg::type(int buff) {
    return engine::wholeOr(engine::member(row(buff), "type"), 0, "worldBuffCfg type");
}
