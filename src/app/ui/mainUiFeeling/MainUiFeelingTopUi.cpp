/*
 * Registers the harbour root as a BaseUi and loads its layout.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingTopUi.h"

REGISTER_CLASS(BaseUi, MainUiFeelingTopUi);

MainUiFeelingTopUi::MainUiFeelingTopUi() : BaseUi(uiPath("mainUiFeeling", "MainUiFeelingTopUi")) {}
