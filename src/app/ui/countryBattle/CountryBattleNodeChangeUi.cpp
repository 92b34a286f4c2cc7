/*
 * Plays the timeline from frame 0 to kLastFrame and lets its frame events drive the rest: they
 * start the particles and pass the blast and the end on to the callbacks. Both callbacks are
 * optional and have to be set before their events arrive.
 */
#include "app/ui/countryBattle/CountryBattleNodeChangeUi.h"

#include "app/dev/DevOpener.h"
#include "app/ui/countryBattle/CountryBattleMapLook.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"

REGISTER_CLASS(BaseUi, CountryBattleNodeChangeUi, long long);
static const DevOpener devOpener{"CountryBattleNodeChangeUi",
                                 {.arguments = {{"country", DevOpener::Kind::Number}}, .sample = "2"}};

CountryBattleNodeChangeUi::CountryBattleNodeChangeUi(long long country)
    : BaseUi(uiPath("countryBattle", "CountryBattleNodeChangeUi")), country_(country) {}

void CountryBattleNodeChangeUi::bindUiNode() {
    const std::string flag = countryBattleLook::flagPicture(country_);
    // A camp outside 1 to 3 has no flag, and the layout's own picture stays.
    if (auto* sprite = field<engine::Sprite>("flagSprite"); sprite && !flag.empty())
        sprite->showPicture(flag);
    playCCSAction(0, kLastFrame, false);
    particles(false);
}

void CountryBattleNodeChangeUi::particles(bool start) {
    for (const char* name : {"Particle_1", "Particle_2"}) {
        auto* effect = field<engine::ParticleSystem>(name);
        if (!effect) continue;
        if (start)
            effect->resetSystem();
        else
            effect->stopSystem();
    }
}

void CountryBattleNodeChangeUi::onFrameEvent(const engine::FrameEvent& event) {
    if (event.name == "particleStart") {
        particles(true);
    } else if (event.name == "maxBomb") {
        if (maxBombCallback_) maxBombCallback_();
    } else if (event.name == "playEnd") {
        // Moved into a local first, so the callable outlives this object if the callback drops it.
        if (auto done = std::move(endCallback_)) done();
    }
}
