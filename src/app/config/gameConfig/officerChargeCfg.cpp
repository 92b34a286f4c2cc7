/*
 * Registers the officer exchange table, which is read through the access inherited from TableView.
 */
#include "app/config/gameConfig/officerChargeCfg.h"

REGISTER_TABLE(officerChargeCfg);
