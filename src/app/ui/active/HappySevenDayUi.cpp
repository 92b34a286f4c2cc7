/*
 * Builds the page from its layout and registers it by name.
 */
#include "app/ui/active/HappySevenDayUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, HappySevenDayUi);

HappySevenDayUi::HappySevenDayUi() : BaseUi(uiPath("active", "HappySevenDayUi")) {}
