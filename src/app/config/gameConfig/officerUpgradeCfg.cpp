/*
 * Registers the officer level cost table, which is read through the access inherited from
 * TableView.
 */
#include "app/config/gameConfig/officerUpgradeCfg.h"

REGISTER_TABLE(officerUpgradeCfg);
