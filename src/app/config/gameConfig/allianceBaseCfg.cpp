/*
 * Registers the alliance constants, which are read through the accessors of TableView.
 */
#include "app/config/gameConfig/allianceBaseCfg.h"

REGISTER_TABLE(allianceBaseCfg);
