/*
 * Holds the level it is given until the frame tick draws it, and keeps three emitters silent from
 * binding until they are restarted on demand.
 */
#include "app/ui/goldMine/GoldMinePitBigUi.h"

#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, GoldMinePitBigUi);

GoldMinePitBigUi::GoldMinePitBigUi() : BaseUi(uiPath("goldMine", "GoldMinePitBigUi")) {}

void GoldMinePitBigUi::bindUiNode() {
    for (const char* name : kParticles)
        if (auto* particle = field<engine::ParticleSystem>(name)) particle->stopSystem();
}

void GoldMinePitBigUi::playParticle() {
    for (const char* name : kParticles)
        if (auto* particle = field<engine::ParticleSystem>(name)) particle->resetSystem();
}

void GoldMinePitBigUi::fastTick(double) {
    // Nothing is drawn before the first level arrives, so the layout's own frame and title stay.
    if (!level_) return;
    const long long level = *level_;
    onValueChange("minePitBig", level, [&] {
        setSpriteByQuality(field("qualityBgImage"), static_cast<int>(level), kFrameStyle);
        const std::string title = getlocal("myGlodMineLevel");
        // Level 0 shows the bare title, while level 3 adds ":3" to it.
        setStringForLabel("mineName2Label", level == 0 ? title : title + ":" + std::to_string(level));
    });
}
