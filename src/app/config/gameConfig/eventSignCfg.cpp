#include "app/config/gameConfig/eventSignCfg.h"

REGISTER_TABLE(eventSignCfg);
