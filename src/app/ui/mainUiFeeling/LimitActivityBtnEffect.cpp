/*
 * Registers the effect under its class name and names its layout.
 */
#include "app/ui/mainUiFeeling/LimitActivityBtnEffect.h"

REGISTER_CLASS(BaseUi, LimitActivityBtnEffect);

LimitActivityBtnEffect::LimitActivityBtnEffect()
    : BaseUi(uiPath("mainUiFeeling", "LimitActivityBtnEffect")) {}
