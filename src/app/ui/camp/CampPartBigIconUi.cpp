/*
 * Draws a part's art, country flag and quality background into a nested icon. A new id is only
 * stored; fastTick compares it with the id last drawn and reads the part model when they differ.
 * Binding stops the bursts, and playParticle restarts them together with the sound.
 */
#include "app/ui/camp/CampPartBigIconUi.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/NodeUtils.h"
#include "app/managers/AudioManger.h"
#include "app/models/PartRecords.h"
#include "app/models/Storage.h"
#include "app/models/TankPart.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, CampPartBigIconUi);

CampPartBigIconUi::CampPartBigIconUi() : BaseUi(uiPath("camp", "CampPartBigIconUi")) {}

void CampPartBigIconUi::bindUiNode() {
    if (auto* flag = field("flagSprite")) flag->setScale(kFlagScale);
    for (int each = 1; each <= kParticles; ++each)
        if (auto* burst = field<engine::ParticleSystem>("Particle_" + std::to_string(each)))
            burst->stopSystem();
}

void CampPartBigIconUi::fastTick(double) {
    if (drawnId_ == partId_) return;
    const nlohmann::json& part = TankPart::instance().getPartByPartId(partId_);
    // drawnId_ is not set yet, so an id the model does not hold is looked up again each frame and
    // drawn as soon as the part appears.
    if (!part.is_object()) return;
    drawnId_ = partId_;
    const std::string type = engine::valueText(engine::member(part, "parttype"));
    loadTextureForSprite(field<engine::Sprite>("partsIconSprite"), TankPart::getPartIcon(type));
    const std::string flag = Storage::getCountryByType(static_cast<long long>(PartRecords::typeNumber(part)));
    if (auto* sprite = field<engine::Sprite>("flagSprite")) {
        sprite->setVisible(!flag.empty());
        if (!flag.empty()) loadTextureForSprite(sprite, flag);
    }
    const long long quality = static_cast<long long>(PartRecords::quality(part));
    // Two parts of quality 4 in a row return here and keep the background.
    if (drawnQuality_ == quality) return;
    drawnQuality_ = quality;
    setSpriteByQuality(field("partBGImage"), static_cast<int>(quality), 1);
}

void CampPartBigIconUi::playParticle() {
    for (int each = 1; each <= kParticles; ++each)
        if (auto* burst = field<engine::ParticleSystem>("Particle_" + std::to_string(each)))
            burst->resetSystem();
    AudioManger::instance().playSound("partsUpgrade");
}
