/*
 * Swaps the icon's texture when a different medal type is set.
 */
#include "app/ui/medal/MedalBigIconUi.h"

#include "app/core/ui/NodeUtils.h"
#include "app/models/MedalRecord.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, MedalBigIconUi);

MedalBigIconUi::MedalBigIconUi() : BaseUi(uiPath("medal", "MedalBigIconUi")) {}

void MedalBigIconUi::setMedalType(const std::string& medalType) {
    // The stored type starts empty, so a first call with an empty type also returns here.
    if (medalType == medalType_) return;
    medalType_ = medalType;
    loadTextureForSprite(field<engine::Sprite>("medalIconSprite"), MedalRecord::getImageById(medalType));
}
