/*
 * Registers the rebate table by its class name alone.
 */
#include "app/config/gameConfig/activeArmyDayChargeCfg.h"

REGISTER_TABLE(activeArmyDayChargeCfg);
