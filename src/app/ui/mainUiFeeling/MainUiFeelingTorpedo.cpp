/*
 * Registers the torpedo run as a BaseUi and loads its layout.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingTorpedo.h"

REGISTER_CLASS(BaseUi, MainUiFeelingTorpedo);

MainUiFeelingTorpedo::MainUiFeelingTorpedo() : BaseUi(uiPath("mainUiFeeling", "MainUiFeelingTorpedo")) {}
