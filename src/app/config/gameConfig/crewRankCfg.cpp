/*
 * Registers the crew ranks, which are read through TableView's accessors.
 */
#include "app/config/gameConfig/crewRankCfg.h"

REGISTER_TABLE(crewRankCfg);
