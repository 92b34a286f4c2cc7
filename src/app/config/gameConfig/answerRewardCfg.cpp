// What a finished quiz pays by the number of right answers, which the server decides. No screen reads it; it
// is bound as data with the other tables.

#include "app/config/gameConfig/GameConfigStore.h"

REGISTER_TABLE(answerRewardCfg);
