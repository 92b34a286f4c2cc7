/*
 * Registers the proficiency table; this class defines no lookups of its own.
 */
#include "app/config/gameConfig/skillProfCfg.h"

REGISTER_TABLE(skillProfCfg);
