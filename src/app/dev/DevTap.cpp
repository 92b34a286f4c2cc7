#include "app/dev/DevTap.h"

#include "app/core/ui/lists/FieldPath.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputListeners.h"
#include "engine/ui/TouchDispatcher.h"

std::string DevTap::check(std::string_view path) {
    if (path.empty()) return "give a field path: CLASS.FIELD...";
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        if (dot == start || start == path.size())
            return "the path \"" + std::string(path) + "\" has an empty step";
        if (dot == std::string_view::npos) return {};
        start = dot + 1;
    }
}

DevDriver::Step DevTap::step(std::string path) {
    return [path = std::move(path)](double, std::string& error) {
        auto scene = engine::Director::instance().runningScene();
        if (!scene) {
            error = "no scene runs";
            return DevDriver::Progress::Failed;
        }
        FieldPath::Found found = FieldPath::findOnScene(*scene, path);
        if (!found.node) {
            error = found.error;
            return DevDriver::Progress::Failed;
        }
        engine::Node& node = *found.node;
        if (!node.isRunning() || !engine::isVisibleOnScreen(node)) {
            error = "the node " + path + " is not shown";
            return DevDriver::Progress::Failed;
        }
        const engine::Size size = node.contentSize();
        const engine::Vec2 centre = node.convertToWorldSpace({size.width / 2, size.height / 2});
        auto& touches = engine::TouchDispatcher::instance();
        touches.touchesBegan({0}, {centre});
        touches.touchesEnded({0}, {centre});
        return DevDriver::Progress::Done;
    };
}
