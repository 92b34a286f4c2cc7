/*
 * Registers the page under its class name and builds it from its layout file.
 */
#include "app/ui/active/TreasureUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, TreasureUi);

TreasureUi::TreasureUi() : BaseUi(uiPath("active", "TreasureUi")) {}
