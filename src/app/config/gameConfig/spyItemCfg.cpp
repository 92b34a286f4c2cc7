/*
 * Registers the token packs and adds no price logic.
 */
#include "app/config/gameConfig/spyItemCfg.h"

REGISTER_TABLE(spyItemCfg);
