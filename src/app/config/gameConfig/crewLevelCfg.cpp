/*
 * Registers the crew levels, which are read through TableView's accessors.
 */
#include "app/config/gameConfig/crewLevelCfg.h"

REGISTER_TABLE(crewLevelCfg);
