/*
 * Registers the exploit chests, which are read through the accessors of TableView.
 */
#include "app/config/gameConfig/armyContributionCfg.h"

REGISTER_TABLE(armyContributionCfg);
