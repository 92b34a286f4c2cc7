/*
 * Registers the glow as a BaseUi and loads its layout.
 */
#include "app/ui/mainUiFeeling/ShopBtnEffect.h"

REGISTER_CLASS(BaseUi, ShopBtnEffect);

ShopBtnEffect::ShopBtnEffect() : BaseUi(uiPath("mainUiFeeling", "ShopBtnEffect")) {}
