/*
 * Registers the milestone table with its lower-case file name.
 */
#include "app/config/gameConfig/activeTankCollectCfg.h"

REGISTER_TABLE(activeTankCollectCfg, "activetankcollectcfg");
