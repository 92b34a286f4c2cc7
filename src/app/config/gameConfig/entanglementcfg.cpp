#include "app/config/gameConfig/entanglementcfg.h"

REGISTER_TABLE(entanglementcfg);
