#pragma once
// Binds an exported node tree (ExportedLayout) to the screen that shows it, giving the screen what a
// layout module's build gives it: a field for every named node under the node's whole name, click
// bindings for the buttons whose handler the screen has, the edition's fonts and the label outline, badges,
// touches that pass through panels, attached particles, nested screens, and the fitting of full-screen
// designs to the display's width (`screenAuto`).
//
// Names with a meaning here: a name ending "Ui" is a nested screen, "rootPanel" the canvas, a name ending
// "PrePanel" a panel that widens with its parent, one ending "PreScalePanel" a panel that scales with the
// display's width, and one beginning "REDPOINT_" a badge of the key equal to the whole name.
//
// A fitted node carries the user fields `preSize` (bool, true) and `preSizeWidth` (double, the display
// width over the design width); its children are fitted with it. Only a root panel of exactly the design
// width by the display height starts a fitting, so cells, pop-ups and other designs keep their sizes.

#include <memory>
#include <string>

class ClickHandlers;
class LayoutFields;
namespace engine {
class Node;
}

class BigFor {
  public:
    static constexpr const char* kPreSize = "preSize";
    static constexpr const char* kPreSizeWidth = "preSizeWidth";

    // Who receives the bindings: a screen, or a plain record of fields (the battle scene's cut-ins), whose
    // buttons then get no tap binding.
    struct Owner {
        LayoutFields& fields;
        std::weak_ptr<ClickHandlers> handlers;
        bool cellScreen = false;
    };

    // Binds every descendant of `node` to `owner`, in child order; a nested screen binds its own
    // descendants.
    static void bigFor(engine::Node& node, LayoutFields& record);
    static void bigFor(engine::Node& node, const Owner& owner);
    // Binds one named child of `node`.
    static void process(engine::Node& node, engine::Node& child, const Owner& owner);
    // Fits one child of `node` to the display's width.
    static void screenAuto(engine::Node& node, engine::Node& child);

    // The class of a nested screen's node name: the second piece of the name split at "_" when there is
    // one, else the name with its first letter in upper case.
    static std::string nestedClassName(const std::string& name);

    // The tree a nested screen being made adopts in place of loading its own file; null when none is
    // pending. Taken (and so cleared) by the screen's load.
    static std::shared_ptr<engine::Node> takeAdoptedTree();
};
