/*
 * Registers the recruitment modes and looks up the token item a mode spends, as an id text.
 */
#include "app/config/gameConfig/officerSpyCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(officerSpyCfg);

std::optional<std::string> officerSpyCfg::itemId(long long mode) {
    return idText(engine::member(row(mode), "itemId"));
}
