// The weights of the blueprint draw's results, from which the shop's draw kinds tell the range of
// qualities a draw can give.

#include "app/config/gameConfig/GameConfigStore.h"

REGISTER_TABLE(spyRndCfg);
