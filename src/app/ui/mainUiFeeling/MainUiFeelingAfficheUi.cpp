/*
 * Registers the strip under its class name and names its layout.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingAfficheUi.h"

REGISTER_CLASS(BaseUi, MainUiFeelingAfficheUi);

MainUiFeelingAfficheUi::MainUiFeelingAfficheUi()
    : BaseUi(uiPath("mainUiFeeling", "MainUiFeelingAfficheUi")) {}
