/*
 * Registers the layer under its class name and names its layout.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingTopBirdUi.h"

REGISTER_CLASS(BaseUi, MainUiFeelingTopBirdUi);

MainUiFeelingTopBirdUi::MainUiFeelingTopBirdUi()
    : BaseUi(uiPath("mainUiFeeling", "MainUiFeelingTopBirdUi")) {}
