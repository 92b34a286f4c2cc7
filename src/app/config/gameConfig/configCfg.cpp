/*
 * Registers the list of channel tables, read through TableView's accessors.
 */
#include "app/config/gameConfig/configCfg.h"

REGISTER_TABLE(configCfg);
