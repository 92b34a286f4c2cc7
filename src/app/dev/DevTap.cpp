/*
 * Checks a dotted field path and builds the step that presses the node it leads to. The step finds
 * the node again on each frame, so it keeps no node pointer between frames. It waits while the
 * node is missing or hidden, then sends a touch down and up at its centre within one frame.
 */
#include "app/dev/DevTap.h"

#include <memory>

#include "app/core/ui/lists/FieldPath.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputListeners.h"
#include "engine/ui/TouchDispatcher.h"

std::string DevTap::check(std::string_view path) {
    if (path.empty()) return "give a field path: CLASS.FIELD...";
    std::size_t start = 0;
    while (true) {
        // "A..B" fails when the second dot is found right at `start`. "A." sets `start` to 2, the
        // path's size, and fails on the next pass.
        const std::size_t dot = path.find('.', start);
        if (dot == start || start == path.size())
            return "the path \"" + std::string(path) + "\" has an empty step";
        if (dot == std::string_view::npos) return {};
        start = dot + 1;
    }
}

DevDriver::Step DevTap::step(std::string path, BeforePress beforePress) {
    auto waited = std::make_shared<double>(0);
    auto shownFor = std::make_shared<double>(0);
    return [path = std::move(path), beforePress = std::move(beforePress), waited, shownFor](
               double dt, std::string& error) {
        // Clears the settling time as well, so the node has to stay shown without a break.
        auto notYet = [&](std::string reason) {
            *shownFor = 0;
            *waited += dt;
            if (*waited < kWaitSeconds) return DevDriver::Progress::Running;
            error = std::move(reason);
            return DevDriver::Progress::Failed;
        };
        auto scene = engine::Director::instance().runningScene();
        if (!scene) return notYet("no scene runs");
        FieldPath::Found found = FieldPath::findOnScene(*scene, path);
        if (!found.node) return notYet(found.error);
        engine::Node& node = *found.node;
        if (!node.isRunning() || !engine::isVisibleOnScreen(node))
            return notYet("the node " + path + " is not shown");
        // A node found before any waiting is pressed at once; one that was waited for must first
        // stay shown for kSettleSeconds, which does not count towards kWaitSeconds.
        if (*waited > 0 && *shownFor < kSettleSeconds) {
            *shownFor += dt;
            return DevDriver::Progress::Running;
        }
        const engine::Size size = node.contentSize();
        const engine::Vec2 centre = node.convertToWorldSpace({size.width / 2, size.height / 2});
        if (beforePress) beforePress(centre);
        auto& touches = engine::TouchDispatcher::instance();
        touches.touchesBegan({0}, {centre});
        touches.touchesEnded({0}, {centre});
        return DevDriver::Progress::Done;
    };
}
