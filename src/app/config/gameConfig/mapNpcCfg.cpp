#include "app/config/gameConfig/mapNpcCfg.h"

REGISTER_TABLE(mapNpcCfg);
