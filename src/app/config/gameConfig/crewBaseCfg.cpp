/*
 * Registers the crew constants, which are read through TableView's accessors.
 */
#include "app/config/gameConfig/crewBaseCfg.h"

REGISTER_TABLE(crewBaseCfg);
