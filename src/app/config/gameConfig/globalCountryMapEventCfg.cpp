#include "app/config/gameConfig/globalCountryMapEventCfg.h"

REGISTER_TABLE(globalCountryMapEventCfg);
