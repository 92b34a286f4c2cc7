/*
 * Builds a screen's layout path, with the ending chosen by a gameCfg switch.
 */
#include "app/core/ui/layout/LayoutPath.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/gameCfg.h"

std::string LayoutPath::uiPath(const std::string& folder, const std::string& name) {
    return "ccs/ui/" + folder + "/" + name + (useLayoutModules() ? ".json" : ".csb");
}

bool LayoutPath::useLayoutModules() {
    if (!GameConfigStore::instance().isBound(gameCfg::tableName)) return true;
    const nlohmann::json& flag = gameCfg::get("useLayoutModules");
    // JSON false or the number 0 selects exported trees; other values, null included, keep modules
    // on.
    return !(flag == false || flag == 0);
}
