/*
 * Registers the page by name and ties it to its layout.
 */
#include "app/ui/active/AccspendUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, AccspendUi);

AccspendUi::AccspendUi() : BaseUi(uiPath("active", "AccspendUi")) {}
