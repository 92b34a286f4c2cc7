/*
 * Registers the training modes; no outcome is computed here.
 */
#include "app/config/gameConfig/trainCfg.h"

REGISTER_TABLE(trainCfg);
