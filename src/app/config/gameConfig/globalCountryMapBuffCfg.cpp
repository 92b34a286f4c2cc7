#include "app/config/gameConfig/globalCountryMapBuffCfg.h"

REGISTER_TABLE(globalCountryMapBuffCfg);
