/*
 * Registers the blueprint exchange's price ladder, with no reading code of its own.
 */
#include "app/config/gameConfig/paperChargePriceCfg.h"

REGISTER_TABLE(paperChargePriceCfg);
