/*
 * Judges a purchase count against the goods' own limit.
 */
#include "app/config/gameConfig/shopCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(shopCfg);

bool shopCfg::limitReached(std::string_view goodsId, long long bought) {
    auto limit = engine::wholeOf(engine::member(get(goodsId), "countLimit"), "countLimit");
    if (!limit) return false;
    // Tested first, since the sign test below would let -2 pass as unlimited.
    if (*limit == -2) return bought >= 1;
    return *limit > 0 && *limit <= bought;
}
