#include "app/config/gameConfig/dailytaskCfg.h"

REGISTER_TABLE(dailytaskCfg);
