#include "app/config/gameConfig/loginTypeCfg.h"

REGISTER_TABLE(loginTypeCfg);
