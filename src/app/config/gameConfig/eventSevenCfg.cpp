#include "app/config/gameConfig/eventSevenCfg.h"

REGISTER_TABLE(eventSevenCfg);
