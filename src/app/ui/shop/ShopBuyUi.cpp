/*
 * Registers a plain layout-only screen so that it can be made by name.
 */
#include "app/ui/shop/ShopBuyUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ShopBuyUi);

ShopBuyUi::ShopBuyUi() : BaseUi(uiPath("shop", "ShopBuyUi")) {}
