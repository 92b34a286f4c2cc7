#include "app/config/gameConfig/mainTaskLevelCfg.h"

REGISTER_TABLE(mainTaskLevelCfg);
