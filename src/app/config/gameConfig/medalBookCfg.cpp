#include "app/config/gameConfig/medalBookCfg.h"

REGISTER_TABLE(medalBookCfg);
