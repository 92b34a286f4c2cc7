/*
 * Registers the success rates without adding any calculation on them.
 */
#include "app/config/gameConfig/skillUpgradeCfg.h"

REGISTER_TABLE(skillUpgradeCfg);
