#pragma once
// The drawers of the node kinds, one per kind: what the renderer calls to draw a node's own content,
// and how the node's children are cut (see ChildClip).
//
// A node is drawn by the drawer of its own class; a class without one is drawn by the drawer of the
// nearest kind it derives from, which is the kind added last among those it derives from: add a base
// kind's drawer before those of kinds derived from it. Plain nodes and scenes draw nothing.
//
//   NodeDrawers::instance().add<Sprite>([](const Sprite& s, DrawContext& ctx) { ... });
//   NodeDrawers::instance().add<Panel>(drawPanel, [](const Panel& p) {
//       return p.isClippingEnabled() ? ChildClip::toContent(p) : ChildClip{}; });

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/render/ChildClip.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawContext;

class NodeDrawers {
  public:
    template <class Kind>
    using Draw = std::function<void(const Kind& node, DrawContext& context)>;
    template <class Kind>
    using Clip = std::function<ChildClip(const Kind& node)>;

    struct Drawer {
        std::type_index kind;
        std::function<bool(const Node&)> matches;
        Draw<Node> draw;
        Clip<Node> clip;
    };

    // The process's drawers, those of the engine's own kinds already added.
    static NodeDrawers& instance();

    // Adds the drawer of `Kind`, or replaces the one it had. Either function may be empty.
    template <class Kind>
    void add(Draw<Kind> draw, Clip<Kind> clip = {}) {
        static_assert(std::is_base_of_v<Node, Kind>, "drawers are for node kinds");
        Drawer d{
            typeid(Kind), [](const Node& n) { return dynamic_cast<const Kind*>(&n) != nullptr; }, {}, {}};
        if (draw)
            d.draw = [draw = std::move(draw)](const Node& n, DrawContext& c) {
                draw(dynamic_cast<const Kind&>(n), c);
            };
        if (clip)
            d.clip = [clip = std::move(clip)](const Node& n) { return clip(dynamic_cast<const Kind&>(n)); };
        put(std::move(d));
    }

    // The drawer of the node's kind; nothing for a kind that draws nothing.
    const Drawer* find(const Node& node) const;

  private:
    void put(Drawer drawer);

    std::vector<Drawer> drawers_;
    // The drawer found for each class of node seen; -1 for none.
    mutable std::unordered_map<std::type_index, int> byClass_;
};

// Adds the drawers of the engine's node kinds.
void addStandardDrawers(NodeDrawers& drawers);

}  // namespace engine
