/*
 * Registers the crew skills, which are read through TableView's accessors.
 */
#include "app/config/gameConfig/crewSkillCfg.h"

REGISTER_TABLE(crewSkillCfg);
