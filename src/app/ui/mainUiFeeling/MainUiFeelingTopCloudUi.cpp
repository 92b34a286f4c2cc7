/*
 * Registers the cloud layer as a BaseUi and loads its layout.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingTopCloudUi.h"

REGISTER_CLASS(BaseUi, MainUiFeelingTopCloudUi);

MainUiFeelingTopCloudUi::MainUiFeelingTopCloudUi()
    : BaseUi(uiPath("mainUiFeeling", "MainUiFeelingTopCloudUi")) {}
