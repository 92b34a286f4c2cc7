/*
 * Registers the bird under its class name and names its layout.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingTopBird1Ui.h"

REGISTER_CLASS(BaseUi, MainUiFeelingTopBird1Ui);

MainUiFeelingTopBird1Ui::MainUiFeelingTopBird1Ui()
    : BaseUi(uiPath("mainUiFeeling", "MainUiFeelingTopBird1Ui")) {}
