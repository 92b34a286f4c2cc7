/*
 * Registers the page under its class name and builds it from its layout file.
 */
#include "app/ui/active/OpenboxUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, OpenboxUi);

OpenboxUi::OpenboxUi() : BaseUi(uiPath("active", "OpenboxUi")) {}
