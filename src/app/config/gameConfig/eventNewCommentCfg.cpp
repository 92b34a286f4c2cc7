#include "app/config/gameConfig/eventNewCommentCfg.h"

REGISTER_TABLE(eventNewCommentCfg);
