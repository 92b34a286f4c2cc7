/*
 * Registers the fly-by under its class name and names its layout.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingPlane.h"

REGISTER_CLASS(BaseUi, MainUiFeelingPlane);

MainUiFeelingPlane::MainUiFeelingPlane() : BaseUi(uiPath("mainUiFeeling", "MainUiFeelingPlane")) {}
