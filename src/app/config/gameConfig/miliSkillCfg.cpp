/*
 * Registers the military privileges table, which is read through the access inherited from
 * TableView.
 */
#include "app/config/gameConfig/miliSkillCfg.h"

REGISTER_TABLE(miliSkillCfg);
