/*
 * Registers the level gains and their weights, which are read through the access inherited from
 * TableView.
 */
#include "app/config/gameConfig/partUpgradeCriCfg.h"

REGISTER_TABLE(partUpgradeCriCfg);
