#include "app/config/gameConfig/manualCfg.h"

REGISTER_TABLE(manualCfg);
