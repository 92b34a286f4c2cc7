#include "app/ui/mainUi/MainUi.h"

REGISTER_CLASS(BaseUi, MainUi);

MainUi::MainUi() : BaseUi(uiPath("mainUi", "MainUi")) {}

void MainUi::init() {
    BaseUi::init();
    // The glow is made hidden; here it marks the campaign entry for as long as the screen lives.
    if (auto* effect = field("mainChallengeEffectUi")) effect->setVisible(true);
}
