#include "app/config/gameConfig/dailytaskReward.h"

REGISTER_TABLE(dailytaskReward);
