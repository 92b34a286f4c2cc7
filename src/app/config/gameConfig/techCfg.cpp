/*
 * Registers the level costs; no cost is worked out here.
 */
#include "app/config/gameConfig/techCfg.h"

REGISTER_TABLE(techCfg);
