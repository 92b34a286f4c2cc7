/*
 * Registers the painting exchange table, which is read through the access inherited from
 * TableView.
 */
#include "app/config/gameConfig/paintingchargeCfg.h"

REGISTER_TABLE(paintingchargeCfg);
