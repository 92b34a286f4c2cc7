#pragma once
// How the layout builder makes the screens that a layout nests. Screens belong to the screen framework
// above the builder, whose makers the app installs (`BaseUi::installNestedScreens`): a screen of a
// registered class, a plain screen, and the growth of a screen's canvas.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

class NestedScreens {
  public:
    // The screen of the class registered under `className`, or null when there is none.
    using ByClass = std::function<std::shared_ptr<engine::Node>(const std::string& className)>;
    // A plain screen of the layout at `path`; with an empty path, one that adopts the exported tree pending.
    using Plain = std::function<std::shared_ptr<engine::Node>(const std::string& path)>;
    // How far a nested screen's canvas grew past its design size; nothing for a node that is no screen.
    using Growth = std::function<engine::Vec2(engine::Node& node)>;

    static void install(ByClass byClass, Plain plain, Growth growth);

    // Null when no maker is installed or the class is not registered.
    static std::shared_ptr<engine::Node> byClass(const std::string& className);
    // Making a plain screen before the framework installed its maker is a wiring fault: std::logic_error.
    static std::shared_ptr<engine::Node> plain(const std::string& path);
    static engine::Vec2 growth(engine::Node& node);
};
