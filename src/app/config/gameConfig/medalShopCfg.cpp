/*
 * Registers the medal shop's record, which is read through the access inherited from TableView.
 */
#include "app/config/gameConfig/medalShopCfg.h"

REGISTER_TABLE(medalShopCfg);
