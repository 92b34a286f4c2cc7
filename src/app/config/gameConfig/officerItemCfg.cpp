/*
 * Registers the recruit token packs, which are read through the access inherited from TableView.
 */
#include "app/config/gameConfig/officerItemCfg.h"

REGISTER_TABLE(officerItemCfg);
