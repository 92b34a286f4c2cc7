// The limited-ship blueprint draw's configuration sets, one per limited ship. No screen reads it; it is bound
// as data with the other tables.

#include "app/config/gameConfig/GameConfigStore.h"

REGISTER_TABLE(activelimtankcfg);
