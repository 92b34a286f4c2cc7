/*
 * Registers the draw's light effect for making by class name.
 */
#include "app/ui/shop/ShopParticleUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ShopParticleUi);
