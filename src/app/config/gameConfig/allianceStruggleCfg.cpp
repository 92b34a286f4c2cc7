// The alliance contest's reward lists by alliance, by person and for support, which the alliance battle's
// reward pages read.

#include "app/config/gameConfig/GameConfigStore.h"

REGISTER_TABLE(allianceStruggleCfg);
