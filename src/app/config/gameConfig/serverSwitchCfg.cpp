/*
 * Registers the switch table and adds no lookups of its own.
 */
#include "app/config/gameConfig/serverSwitchCfg.h"

REGISTER_TABLE(serverSwitchCfg);
