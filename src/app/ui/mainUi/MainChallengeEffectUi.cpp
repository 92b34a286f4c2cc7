/*
 * Keeps two particle systems in step with a looping timeline: init silences them and starts the
 * loop, and a "start" frame event fires both again.
 */
#include "app/ui/mainUi/MainChallengeEffectUi.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Timeline.h"

REGISTER_CLASS(BaseUi, MainChallengeEffectUi);

MainChallengeEffectUi::MainChallengeEffectUi() : BaseUi(uiPath("mainUi", "MainChallengeEffectUi")) {}

void MainChallengeEffectUi::init() {
    BaseUi::init();
    // Stopped first, so that the bursts come from the timeline's "start" event and not from the
    // systems' own start.
    for (const char* name : {"Effect_Ring", "Effect_Sun"})
        if (auto* system = field<engine::ParticleSystem>(name)) system->stopSystem();
    stopCCSAction();
    playCCSAction(0, kCycleFrames, true, 1);
    setVisible(false);
}

void MainChallengeEffectUi::onFrameEvent(const engine::FrameEvent& event) {
    if (event.name != "start") return;
    for (const char* name : {"Effect_Ring", "Effect_Sun"})
        if (auto* system = field<engine::ParticleSystem>(name)) system->resetSystem();
}
