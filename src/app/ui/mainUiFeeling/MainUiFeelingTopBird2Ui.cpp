/*
 * Registers the flock under its class name and names its layout.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingTopBird2Ui.h"

REGISTER_CLASS(BaseUi, MainUiFeelingTopBird2Ui);

MainUiFeelingTopBird2Ui::MainUiFeelingTopBird2Ui()
    : BaseUi(uiPath("mainUiFeeling", "MainUiFeelingTopBird2Ui")) {}
