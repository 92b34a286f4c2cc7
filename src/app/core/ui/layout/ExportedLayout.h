#pragma once
// The exported form of a screen design: the node tree of a layout file built as the design tool exported
// it, every node named by its design name, its timeline bound and left unstarted, and nothing else: no
// fields, no click bindings, no badges and no fitting to the display. A nested design node holds the tree
// of its own layout. `BigFor` gives a loaded tree the bindings of a screen.
//
// Screens load this form, at their usual path with the ending ".csb", when the `useLayoutModules` switch
// of gameCfg is unset; the battle scene loads its cut-ins this way.

#include <memory>
#include <string>

namespace engine {
class Node;
class Timeline;
}  // namespace engine

class ExportedLayout {
  public:
    // The user field of a nested tree's root that holds the nested layout's own timeline
    // (std::shared_ptr<engine::Timeline>), for the screen that adopts the tree.
    static constexpr const char* kTimelineField = "exportedTimeline";

    struct Tree {
        // The layout's root; nullptr for a file that is missing, broken or holds no nodes (the layout
        // cache reports why).
        std::shared_ptr<engine::Node> root;
        std::shared_ptr<engine::Timeline> timeline;
    };

    static Tree load(const std::string& path);
};
