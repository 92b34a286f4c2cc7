/*
 * Registers the ranking table with an additional all-lower-case name.
 */
#include "app/config/gameConfig/activeWarpointCfg.h"

REGISTER_TABLE(activeWarpointCfg, "activewarpointcfg");
