/*
 * Registers the camp battle's schedule, which is read through TableView's accessors.
 */
#include "app/config/gameConfig/countryMapActiveCfg.h"

REGISTER_TABLE(countryMapActiveCfg);
