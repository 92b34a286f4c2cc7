#pragma once
// One skill tile of the skill upgrade dialog's strip: the skill's quality frame and icon, its name, level
// and the selection frame. It only loads its layout; the dialog writes its nodes
// (CampSkillUpgradeDialog::writeTile).

#include "app/core/ui/BaseUi.h"

class CampSkillUpgradeLeftCellUi : public BaseUi {
  public:
    CampSkillUpgradeLeftCellUi() : BaseUi(uiPath("camp", "CampSkillUpgradeLeftCellUi")) {}
};
