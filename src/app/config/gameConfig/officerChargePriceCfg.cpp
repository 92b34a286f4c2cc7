/*
 * Registers the officer exchange's price ladder, with no reading code of its own.
 */
#include "app/config/gameConfig/officerChargePriceCfg.h"

REGISTER_TABLE(officerChargePriceCfg);
