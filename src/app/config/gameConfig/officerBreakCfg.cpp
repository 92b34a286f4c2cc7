/*
 * Registers the officer break-up table, which is read through the access inherited from TableView.
 */
#include "app/config/gameConfig/officerBreakCfg.h"

REGISTER_TABLE(officerBreakCfg);
