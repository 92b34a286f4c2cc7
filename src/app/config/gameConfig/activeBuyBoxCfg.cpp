/*
 * Registers the box table with an additional all-lower-case name.
 */
#include "app/config/gameConfig/activeBuyBoxCfg.h"

REGISTER_TABLE(activeBuyBoxCfg, "activebuyboxcfg");
