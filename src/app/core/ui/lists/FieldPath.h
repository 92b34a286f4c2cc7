#pragma once
// Finds a node by a field path, the way screens, the tutorial's guide steps and the scene tests name
// nodes: "commonDialogFrame1Ui.closeButton", "ShopBuildShipUi.allCells.1.shopleadButton".
//
// Each step is taken from the node reached so far: a field of a screen (BaseUi::findField), else a node
// held in a user field of that name (std::weak_ptr, std::shared_ptr or a plain pointer to a Node), else
// the nearest descendant with that node name. A step that is a number picks a cell, counted from 1, of
// what the step before named: a screen's list of cells (a user field of type `Cells`, as `allCells`), or
// a list view (the built screen of a lazy cell; the item of a toolkit list).
//
// A path on a scene may start with the scene's class name ("MainScene.mainUi...") or with the class name
// of a screen shown on it ("RankDialog.closeButton"); the screen nearest the scene's top wins.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Scene;
}  // namespace engine

class FieldPath {
  public:
    // The cells that a screen keeps under their places in its list, from 1; a place has an entry once its
    // cell is built.
    using Cells = std::map<int, std::weak_ptr<engine::Node>>;

    struct Found {
        engine::Node* node = nullptr;
        // Why nothing was found.
        std::string error;
    };

    // The node at the end of `path`, its first step taken from `root`.
    static Found find(engine::Node& root, std::string_view path);
    // The node at the end of `path`, whose first step names `scene` or a screen shown on it.
    static Found findOnScene(engine::Scene& scene, std::string_view path);
    // The descendant of `root` with that node name nearest to it (breadth first), or nullptr.
    static engine::Node* namedDescendant(engine::Node& root, std::string_view name);
};
