#include "app/config/gameConfig/manualUpgradeCfg.h"

REGISTER_TABLE(manualUpgradeCfg);
