/*
 * Builds the page from its layout and registers it by name.
 */
#include "app/ui/active/FirstRechargeUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, FirstRechargeUi);

FirstRechargeUi::FirstRechargeUi() : BaseUi(uiPath("active", "FirstRechargeUi")) {}
