#include "app/config/gameConfig/maintaskCfg.h"

REGISTER_TABLE(maintaskCfg);
