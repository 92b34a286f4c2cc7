#include "app/config/gameConfig/eventOilCfg.h"

REGISTER_TABLE(eventOilCfg);
