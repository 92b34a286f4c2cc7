/*
 * Counts guide categories by probing keys upward from 1, so a gap hides later ones.
 */
#include "app/config/gameConfig/strongerCfg.h"

#include <nlohmann/json.hpp>

REGISTER_TABLE(strongerCfg);

int strongerCfg::categoryCount() {
    int count = 0;
    while (category(count + 1).is_object())
        ++count;
    return count;
}
