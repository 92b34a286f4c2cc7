/*
 * Registers the alliance levels; the class adds just the level cap.
 */
#include "app/config/gameConfig/allianceCfg.h"

REGISTER_TABLE(allianceCfg);
