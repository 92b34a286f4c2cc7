/*
 * Registers the page under its class name and builds it from its layout file.
 */
#include "app/ui/active/ThirtyDaysUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ThirtyDaysUi);

ThirtyDaysUi::ThirtyDaysUi() : BaseUi(uiPath("active", "ThirtyDaysUi")) {}
