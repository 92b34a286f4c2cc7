/*
 * Registers the skill rows; reading goes through the inherited table view.
 */
#include "app/config/gameConfig/skillCfg.h"

REGISTER_TABLE(skillCfg);
