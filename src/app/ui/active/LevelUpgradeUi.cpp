/*
 * Builds the page from its layout and registers it by name.
 */
#include "app/ui/active/LevelUpgradeUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, LevelUpgradeUi);

LevelUpgradeUi::LevelUpgradeUi() : BaseUi(uiPath("active", "LevelUpgradeUi")) {}
