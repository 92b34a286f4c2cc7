/*
 * Registers the gains per level without converting their raw units.
 */
#include "app/config/gameConfig/techattrCfg.h"

REGISTER_TABLE(techattrCfg);
