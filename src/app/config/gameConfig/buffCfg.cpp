/*
 * Registers the leader skill bonuses, which are read through TableView's accessors.
 */
#include "app/config/gameConfig/buffCfg.h"

REGISTER_TABLE(buffCfg);
