/*
 * Registers the blueprint exchange table, which is read through the access inherited from
 * TableView.
 */
#include "app/config/gameConfig/paperChargeCfg.h"

REGISTER_TABLE(paperChargeCfg);
