#include "app/config/gameConfig/honourExchangeCfg.h"

REGISTER_TABLE(honourExchangeCfg);
