#include "app/config/gameConfig/manualStarCfg.h"

REGISTER_TABLE(manualStarCfg);
