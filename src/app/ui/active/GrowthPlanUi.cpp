/*
 * Builds the page from its layout and registers it by name.
 */
#include "app/ui/active/GrowthPlanUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, GrowthPlanUi);

GrowthPlanUi::GrowthPlanUi() : BaseUi(uiPath("active", "GrowthPlanUi")) {}
