/*
 * Drives the particle effects of the fifteen alliance badges with one class, registered once per
 * badge number. A table gives each badge its particle count, the particles that wait for a
 * timeline event, and the length of that timeline. `setParticleShow` starts or stops the systems
 * and plays the timeline, whose frame events come back to `onFrameEvent` to fire the waiting ones.
 * Badge 10 instead passes its bullet holes on from one to the next.
 */
#include "app/ui/allianceBadge/AllianceBadgeUi.h"

#include <array>
#include <string>

#include "app/ui/allianceBadge/AllianceBadges.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Timeline.h"

namespace {

constexpr int kVolleyBadge = 10;

// The row order is the badge number: badge N reads row N - 1. Burst numbers are particle indices,
// so they must lie within the row's particle count.
const std::array<AllianceBadgeUi::Kind, AllianceBadges::kCount> kKinds = {{
    {4, {}, 0},
    {6, {}, 0},
    {3, {}, 0},
    {6, {}, 0},
    {3, {1}, 230},
    {4, {}, 0},
    {3, {}, 0},
    {5, {5}, 60},
    {4, {3}, 60},
    {3, {}, 60},
    {5, {4, 5}, 180},
    {4, {}, 0},
    {5, {3}, 120},
    {6, {}, 0},
    {6, {5}, 60},
}};

std::string particle(int index) {
    return "Particle_" + std::to_string(index);
}

std::string hole(int index) {
    return "Bullet_holes_" + std::to_string(index);
}

// The first creation argument is the show flag; without one it stays null, which counts as not
// shown.
std::shared_ptr<BaseUi> makeBadge(int badge, const nlohmann::json& args) {
    const nlohmann::json isShow = args.is_array() && !args.empty() ? args[0] : nlohmann::json();
    return BaseUi::make<AllianceBadgeUi>(badge, isShow);
}

// Creation by class name needs one registrar per badge; the number goes into the variable name,
// the class name and the factory alike.
#define FLEET_ALLIANCE_BADGE(N)                    \
    const engine::ClassRegistrar<BaseUi> badge##N{ \
        "AllianceBadge" #N "Ui", [](const nlohmann::json& args) { return makeBadge(N, args); }};
FLEET_ALLIANCE_BADGE(1)
FLEET_ALLIANCE_BADGE(2)
FLEET_ALLIANCE_BADGE(3)
FLEET_ALLIANCE_BADGE(4)
FLEET_ALLIANCE_BADGE(5)
FLEET_ALLIANCE_BADGE(6)
FLEET_ALLIANCE_BADGE(7)
FLEET_ALLIANCE_BADGE(8)
FLEET_ALLIANCE_BADGE(9)
FLEET_ALLIANCE_BADGE(10)
FLEET_ALLIANCE_BADGE(11)
FLEET_ALLIANCE_BADGE(12)
FLEET_ALLIANCE_BADGE(13)
FLEET_ALLIANCE_BADGE(14)
FLEET_ALLIANCE_BADGE(15)
#undef FLEET_ALLIANCE_BADGE

}  // namespace

// `badge` must be 1 to 15; the index is not checked here.
const AllianceBadgeUi::Kind& AllianceBadgeUi::kindOf(int badge) {
    return kKinds[static_cast<std::size_t>(badge - 1)];
}

AllianceBadgeUi::AllianceBadgeUi(int badge, const nlohmann::json& isShow)
    : BaseListViewCellUi(uiPath("allianceBadge", "AllianceBadge" + std::to_string(badge) + "Ui")),
      badge_(badge),
      isShow_(isShow.is_boolean() && isShow.get<bool>()) {}

void AllianceBadgeUi::bindUiNode() {
    setParticleShow(isShow_);
}

// A layout without this node, or with another node type under the name, is skipped.
void AllianceBadgeUi::restart(const std::string& system) {
    if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(findField(system))) emitter->resetSystem();
}

void AllianceBadgeUi::stop(const std::string& system) {
    if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(findField(system))) emitter->stopSystem();
}

void AllianceBadgeUi::setParticleShow(const nlohmann::json& isShow) {
    const bool on = isShow.is_boolean() && isShow.get<bool>();
    const Kind& kind = kindOf(badge_);
    for (int i = 1; i <= kind.particles; ++i)
        on ? restart(particle(i)) : stop(particle(i));
    if (badge_ == kVolleyBadge) {
        // All three holes stop first, so a restart always begins the chain at hole 1.
        for (int i = 1; i <= 3; ++i)
            stop(hole(i));
        if (on) {
            restart(hole(1));
            playCCSAction(0, kind.duration, true);
        }
        return;
    }
    if (!on || kind.bursts.empty()) return;
    // The loop above has just started these too, so they are stopped again until the event. For
    // badge 11, particles 1 to 3 run at once, while 4 and 5 wait for "begin" in the timeline of
    // length 180.
    for (int burst : kind.bursts)
        stop(particle(burst));
    playCCSAction(0, kind.duration, true);
}

// For badge 10 the events form a ring: "hole01" starts hole 2, "hole02" hole 3, and "hole03" hole
// 1 again.
void AllianceBadgeUi::onFrameEvent(const engine::FrameEvent& event) {
    if (badge_ == kVolleyBadge) {
        if (event.name == "hole01") restart(hole(2));
        if (event.name == "hole02") restart(hole(3));
        if (event.name == "hole03") restart(hole(1));
        return;
    }
    if (event.name != "begin") return;
    for (int burst : kindOf(badge_).bursts)
        restart(particle(burst));
}
