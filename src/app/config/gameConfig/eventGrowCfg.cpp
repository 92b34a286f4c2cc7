#include "app/config/gameConfig/eventGrowCfg.h"

REGISTER_TABLE(eventGrowCfg);
