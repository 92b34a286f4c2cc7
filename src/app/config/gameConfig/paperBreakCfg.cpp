/*
 * Registers the blueprint returns table, which is read through the access inherited from
 * TableView.
 */
#include "app/config/gameConfig/paperBreakCfg.h"

REGISTER_TABLE(paperBreakCfg);
