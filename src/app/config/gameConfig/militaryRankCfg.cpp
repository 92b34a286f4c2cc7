#include "app/config/gameConfig/militaryRankCfg.h"

#include <nlohmann/json.hpp>

REGISTER_TABLE(militaryRankCfg);

long long militaryRankCfg::rowCount() {
    const auto& rows = table().data();
    long long count = 0;
    // A table of n rows has at most n keys, which bounds the walk.
    while (count < static_cast<long long>(rows.size()) && row(count + 1).is_object())
        ++count;
    return count;
}
