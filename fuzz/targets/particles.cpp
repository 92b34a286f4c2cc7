// Particle descriptions (engine/scene/ParticleSystem): the property list of an emitter, and the emitter
// it makes run for a while.
//
// Properties beyond not crashing:
// - a text that is no usable description is refused with a problem text;
// - an emitter of a usable description never holds more than kMostParticles particles, and every
//   particle's position stays a finite number, however long it runs.

#include <cmath>

#include "FuzzTarget.h"
#include "engine/scene/ParticleSystem.h"

namespace {

void run(std::string_view input) {
    std::string problem;
    auto description = engine::ParticleDescription::parse(input, &problem);
    if (!description) {
        fuzz::require(!problem.empty(), "a refused description says why");
        return;
    }
    auto emitter = engine::ParticleSystem::create(std::move(*description));
    for (int frame = 0; frame < 120; ++frame) {
        emitter->update(1.0 / 30);
        fuzz::require(emitter->particleCount() <= engine::ParticleSystem::kMostParticles,
                      "an emitter holds at most its most particles");
    }
    for (const auto& particle : emitter->particles())
        fuzz::require(std::isfinite(particle.position.x) && std::isfinite(particle.position.y),
                      "a particle's position is finite");
}

const fuzz::Targets::Registration registration{
    {"particles", {"tests/**/Particle/*.plist", "tests/**/particle/*.plist"}, run}};

}  // namespace
