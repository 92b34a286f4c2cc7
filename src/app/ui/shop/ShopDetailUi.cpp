/*
 * Registers a plain layout-only screen so that it can be made by name.
 */
#include "app/ui/shop/ShopDetailUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ShopDetailUi);

ShopDetailUi::ShopDetailUi() : BaseUi(uiPath("shop", "ShopDetailUi")) {}
