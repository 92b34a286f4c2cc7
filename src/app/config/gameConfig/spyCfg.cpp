/*
 * Registers the draw modes; their -1 markers are not interpreted here.
 */
#include "app/config/gameConfig/spyCfg.h"

REGISTER_TABLE(spyCfg);
