/*
 * Binds the badge's tap handler, sets which of its two panels shows and fills in the caption.
 */
#include "app/ui/mainUiFeeling/MainUiLittleHelperUi.h"

#include "app/scenes/SceneDialogs.h"

REGISTER_CLASS(BaseUi, MainUiLittleHelperUi);

MainUiLittleHelperUi::MainUiLittleHelperUi() : BaseUi(uiPath("mainUiFeeling", "MainUiLittleHelperUi")) {
    FLEET_HANDLERS(MainUiLittleHelperUi, bianQiangButtonClick);
}

void MainUiLittleHelperUi::init() {
    BaseUi::init();
    // Each panel is looked up and checked by itself, so a layout lacking one still gets the other
    // set.
    if (auto* open = field("openPanel")) open->setVisible(true);
    if (auto* shut = field("shutPanel")) shut->setVisible(false);
}

void MainUiLittleHelperUi::bindLocalString() {
    setLocalStringForLabel("zhushouLabel", "mainUi_littleHelper");
}

void MainUiLittleHelperUi::bianQiangButtonClick() {
    SceneDialogs::open("StrongerDialog");
}
