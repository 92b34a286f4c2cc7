#include "app/config/gameConfig/eventMonthSignCfg.h"

REGISTER_TABLE(eventMonthSignCfg);
