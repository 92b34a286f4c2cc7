/*
 * Registers the recruit kinds, which are read through TableView's accessors.
 */
#include "app/config/gameConfig/crewBonusCfg.h"

REGISTER_TABLE(crewBonusCfg);
