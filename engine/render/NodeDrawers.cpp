/*
 * Keeps a list of drawers and finds the one for a node's dynamic type, remembering each answer by
 * class, a miss included. instance() starts with the standard drawers, and the reset entry puts
 * the list back to them.
 */
#include "engine/render/NodeDrawers.h"

#include "engine/core/ResetRegistry.h"

namespace engine {

NodeDrawers& NodeDrawers::instance() {
    static NodeDrawers drawers = [] {
        NodeDrawers d;
        addStandardDrawers(d);
        return d;
    }();
    return drawers;
}

namespace {
// Back to the engine's own drawers: the kinds a test added go.
void restoreStandardDrawers() {
    NodeDrawers standard;
    addStandardDrawers(standard);
    NodeDrawers::instance() = std::move(standard);
}

const ResetRegistry::Entry kReset{"NodeDrawers", ResetRegistry::Layer::Engine, restoreStandardDrawers};
}  // namespace

void NodeDrawers::put(Drawer drawer) {
    // Remembered answers are positions in drawers_ or -1, and a new drawer can make either wrong.
    // Pointers from find may dangle too once the list grows.
    byClass_.clear();
    for (auto& d : drawers_)
        if (d.kind == drawer.kind) {
            d = std::move(drawer);
            return;
        }
    drawers_.push_back(std::move(drawer));
}

const NodeDrawers::Drawer* NodeDrawers::find(const Node& node) const {
    const std::type_index cls(typeid(node));
    auto known = byClass_.find(cls);
    if (known == byClass_.end()) {
        int found = -1;
        // An exact match wins over a later drawer of a base kind.
        for (int i = static_cast<int>(drawers_.size()) - 1; i >= 0 && found < 0; --i)
            if (drawers_[static_cast<std::size_t>(i)].kind == cls) found = i;
        for (int i = static_cast<int>(drawers_.size()) - 1; i >= 0 && found < 0; --i)
            if (drawers_[static_cast<std::size_t>(i)].matches(node)) found = i;
        known = byClass_.emplace(cls, found).first;
    }
    return known->second < 0 ? nullptr : &drawers_[static_cast<std::size_t>(known->second)];
}

}  // namespace engine
