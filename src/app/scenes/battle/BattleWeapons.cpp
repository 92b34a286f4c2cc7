/*
 * Looks up a ship class in two parallel tables, for its weapon and its guns, and turns a weapon
 * and two points into the times and the angle of a shot; no state is kept between calls.
 */
#include "app/scenes/battle/BattleWeapons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The range is checked before the cast to an index, so class 0 or a negative one never reaches the
// tables; class 1 reads index 0.
bool knownClass(long long shipClass) {
    return shipClass >= 1 && shipClass <= static_cast<long long>(BattleWeapons::fireTypes.size());
}

}  // namespace

int BattleWeapons::fireType(long long shipClass) {
    return knownClass(shipClass) ? fireTypes[static_cast<std::size_t>(shipClass - 1)] : Shell;
}

int BattleWeapons::guns(long long shipClass) {
    return knownClass(shipClass) ? fireCount[static_cast<std::size_t>(shipClass - 1)] : 1;
}

double BattleWeapons::hitDelayBase(int weapon) {
    switch (weapon) {
        case Plane:
            return 0.7;
        case Torpedo:
            return 0.6;
        default:
            return 0.1;
    }
}

// A volley's first plane target has a delay of 0.7 + 0.12 = 0.82 s: it waits 0.22 s, and the 0.6 s
// flight ends on the hit.
double BattleWeapons::waitBeforeFlight(int weapon, double delay) {
    return weapon == Shell ? delay : std::max(0.0, delay - 0.6);
}

double BattleWeapons::flightTime(int weapon) {
    switch (weapon) {
        case Plane:
            return 0.6;
        case Torpedo:
            return 0.9;
        default:
            return 0.3;
    }
}

double BattleWeapons::directionAngle(engine::Vec2 from, engine::Vec2 to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    if (dx == 0 && dy == 0) return -90;
    const double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
    return degrees >= 180 ? -180 : degrees;
}
