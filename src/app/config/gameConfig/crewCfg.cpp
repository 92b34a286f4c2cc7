/*
 * Registers the crew members, which are read through TableView's accessors.
 */
#include "app/config/gameConfig/crewCfg.h"

REGISTER_TABLE(crewCfg);
