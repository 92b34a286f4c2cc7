#pragma once
// What a ship's class decides in a fight, shared by the battle scene and its units: its guns and its
// weapon (classes 1, 2, 5, 6 fire shells from two guns; 3 and 4 send planes, 7 and 8 torpedoes, from one;
// any other class fires shells from one gun), and each weapon's timing from the start of a volley to a hit:
// the m-th target of a volley is hit base + 0.12·m seconds after it starts, the base 0.1 s for shells,
// 0.7 s for planes and 0.6 s for torpedoes, which a unit spends as a wait and a flight.

#include <array>

#include "engine/core/Geometry.h"

class BattleWeapons {
  public:
    enum Weapon { Shell = 1, Plane = 2, Torpedo = 3 };

    static constexpr std::array<int, 8> fireTypes{1, 1, 2, 2, 1, 1, 3, 3};
    static constexpr std::array<int, 8> fireCount{2, 2, 1, 1, 2, 2, 1, 1};
    static constexpr double kTargetStep = 0.12;

    // The weapon and the guns of a ship class (1 to 8); a shell ship with one gun for any other.
    static int fireType(long long shipClass);
    static int guns(long long shipClass);

    // The part of a hit's delay that the weapon does not fly: the whole delay of a shell, the delay less
    // 0.6 s for a plane or a torpedo.
    static double hitDelayBase(int weapon);
    static double waitBeforeFlight(int weapon, double delay);
    static double flightTime(int weapon);

    // The direction of the vector from `from` to `to` in degrees, counter-clockwise from the positive x
    // axis, above -180 and up to 180 but that the negative x axis gives -180 and a zero vector -90.
    static double directionAngle(engine::Vec2 from, engine::Vec2 to);
};
