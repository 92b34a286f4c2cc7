#include "app/config/gameConfig/formationCfg.h"

REGISTER_TABLE(formationCfg);
