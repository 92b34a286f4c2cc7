/*
 * Plays the panel's timeline once and turns its named frame events into restarts of the particle
 * bursts and calls to the owner's callbacks.
 */
#include "app/ui/camp/CampButtonActivationUi.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Timeline.h"

REGISTER_CLASS(BaseUi, CampButtonActivationUi);

namespace {
constexpr const char* kBursts[] = {"Particle_3", "Particle_4"};
}  // namespace

CampButtonActivationUi::CampButtonActivationUi() : BaseUi(uiPath("camp", "CampButtonActivationUi")) {}

void CampButtonActivationUi::init() {
    BaseUi::init();
    for (const char* name : kBursts)
        if (auto* burst = field<engine::ParticleSystem>(name)) burst->stopSystem();
    playCCSAction(0, kLastFrame, false);
}

void CampButtonActivationUi::onFrameEvent(const engine::FrameEvent& event) {
    if (event.name == "begin34") {
        for (const char* name : kBursts)
            if (auto* burst = field<engine::ParticleSystem>(name)) burst->resetSystem();
        // Both callbacks are optional, and calling an empty std::function would throw.
        if (activeCallback_) activeCallback_();
    } else if (event.name == "over") {
        if (overCallback_) overCallback_();
    }
}
