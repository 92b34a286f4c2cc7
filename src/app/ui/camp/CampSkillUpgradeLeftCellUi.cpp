#include "app/ui/camp/CampSkillUpgradeLeftCellUi.h"

REGISTER_CLASS(BaseUi, CampSkillUpgradeLeftCellUi);
