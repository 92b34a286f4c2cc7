#pragma once
// The world boss's class skills, keyed 1 to 4 by the boss record's `buff`: each names three ship classes
// (`spe_1` to `spe_3`, a ship's `tankType`) with an effect each (`spevalue_1` to `spevalue_3`): above 0
// the class is strengthened, otherwise weakened.

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class worldSkillCfg : public TableView<worldSkillCfg> {
  public:
    static constexpr const char* tableName = "worldSkillCfg";
    static constexpr int kClasses = 3;

    // The effect of the skill on a ship class: the value beside the first of the three classes that is
    // `shipClass`; nothing when none is, or the skill has no row.
    static std::optional<double> effectOn(long long skill, long long shipClass);
};
