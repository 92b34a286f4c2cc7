#pragma once
// The driver's tap on a field path of the running scene, as a finger would give it: pressed and lifted at
// the node's centre through the touch dispatcher. The path starts with "MainScene" (the running scene's
// class) or with the class of a screen shown on it and goes on as FieldPath resolves it:
// "ShopBuildShipUi.allCells.1.shopleadButton".

#include <functional>
#include <string>
#include <string_view>

#include "app/dev/DevDriver.h"
#include "engine/core/Geometry.h"

class DevTap {
  public:
    // How long, in game time, the step waits for its path to lead to a shown node (a screen that opens
    // after a reply or an animation, such as a battle's result after its replay) before it fails.
    static constexpr double kWaitSeconds = 60;
    // A node that shows only while the step waits is tapped this long after it shows, as a player who
    // sees it first would: screens drop presses in their first second.
    static constexpr double kSettleSeconds = 1;

    // Nothing wrong with the path's form; the reason otherwise. Whether its nodes exist is known only when
    // the step runs.
    static std::string check(std::string_view path);
    // Hears the point a tap is about to press, in screen coordinates.
    using BeforePress = std::function<void(const engine::Vec2& point)>;
    // Fails when the path has led to no node, or to one that is not shown, for kWaitSeconds.
    static DevDriver::Step step(std::string path, BeforePress beforePress = {});
};
