// The painting slot machine's pool of prizes. No screen reads it; it is bound as data with the other tables.

#include "app/config/gameConfig/GameConfigStore.h"

REGISTER_TABLE(activepaintingslotrndcfg_1);
