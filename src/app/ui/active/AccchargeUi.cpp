/*
 * Registers the page by name and ties it to its layout.
 */
#include "app/ui/active/AccchargeUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, AccchargeUi);

AccchargeUi::AccchargeUi() : BaseUi(uiPath("active", "AccchargeUi")) {}
