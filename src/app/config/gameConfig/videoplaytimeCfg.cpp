/*
 * Registers the caption times; turning them into a schedule happens elsewhere.
 */
#include "app/config/gameConfig/videoplaytimeCfg.h"

REGISTER_TABLE(videoplaytimeCfg);
