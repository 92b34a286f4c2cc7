/*
 * Turns a parsed layout into a node tree that belongs to no screen. The load takes the module from
 * the cache, enters the nesting guard, then makes one node per design in list order and hangs it
 * under its parent. A nested design goes through nestedTree, which calls load again for the inner
 * layout. Animation tracks are bound last, because they refer to nodes by their index in that same
 * list.
 */
#include "app/core/ui/layout/ExportedLayout.h"

#include <vector>

#include "app/core/ui/layout/LayoutBasicKinds.h"
#include "app/core/ui/layout/LayoutBuild.h"
#include "app/core/ui/layout/LayoutCache.h"
#include "app/core/ui/layout/LayoutFields.h"
#include "app/core/ui/layout/LayoutModule.h"
#include "app/core/ui/layout/LayoutNesting.h"
#include "app/core/ui/layout/LayoutNodeKind.h"
#include "app/core/ui/layout/LayoutPath.h"
#include "app/core/ui/layout/LayoutResHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timeline.h"

namespace {
// An empty node takes the place of a layout that is refused or fails to load, so the outer tree
// still gets a node for that design. Only the root is returned, so the timeline travels on it as a
// user field.
std::shared_ptr<engine::Node> nestedTree(const LayoutBasicKinds::NestedScreen& nested) {
    const std::string path = LayoutPath::uiPath(nested.folder, nested.className);
    if (!LayoutNesting::mayNest(path)) return std::make_shared<engine::Node>();
    ExportedLayout::Tree tree = ExportedLayout::load(path);
    if (!tree.root) return std::make_shared<engine::Node>();
    if (tree.timeline) tree.root->setUserField(ExportedLayout::kTimelineField, tree.timeline);
    return tree.root;
}

}  // namespace

ExportedLayout::Tree ExportedLayout::load(const std::string& path) {
    auto module = LayoutCache::instance().module(path);
    if (!module) return {};
    LayoutNesting guard(path, module->nodes().size());
    if (!guard.admitted()) return {};
    LayoutResHelper::loadPlist(module->textures());
    const auto& designs = module->nodes();
    if (designs.empty()) return {};

    // The build state needs an owner and a field table; these locals die when load returns, so the
    // returned tree must not refer to them.
    engine::Node holder;
    LayoutFields unused;
    LayoutBuild build{path, holder, unused, {}, false, {}};
    build.nodes.resize(designs.size());
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const LayoutNodeTemplate& t = designs[i];
        auto nested = LayoutBasicKinds::nestedScreen(t);
        std::shared_ptr<engine::Node> node;
        if (i == 0)
            node = std::make_shared<engine::Node>();
        else if (nested)
            node = nestedTree(*nested);
        else
            node = t.kind->make(t, build);
        if (!node) node = std::make_shared<engine::Node>();
        build.nodes[i] = node;
        // The name is set on its own: a badge's binding belongs to the binder, not to the loader.
        LayoutResHelper::setValue(*node, t.kind.get(), "", t.tag, t.size, t.position, t.anchor, t.colour,
                                  t.opacity, t.ninth, t.customSize);
        node->setName(t.designName);
        LayoutResHelper::setTransformExtras(*node, t);
        // Comes after setValue, which is given the design's own anchor, so that the kind's fixed
        // anchor has the last word.
        if (t.kind->fixedAnchor) node->setAnchorPoint(t.kind->defaultAnchor);
        if (i == 0) continue;
        if (!nested && t.kind->apply) t.kind->apply(*node, t, build);
        // A parent must come before its children in the list: build.nodes is filled only up to i,
        // so the entry of a later parent would still be null here.
        const LayoutNodeTemplate& parentDesign = designs[static_cast<std::size_t>(t.parent)];
        engine::Node& parent = parentDesign.kind->childParent
                                   ? parentDesign.kind->childParent(*build.nodes[t.parent])
                                   : *build.nodes[t.parent];
        parent.addChild(node);
    }

    auto timeline = std::make_shared<engine::Timeline>(module->duration());
    for (const LayoutModule::Track& track : module->tracks()) {
        engine::TimelineTrack bound(track.property, build.nodes[track.node]);
        for (const engine::KeyFrame& key : track.keys)
            bound.addKeyFrame(key);
        timeline->addTrack(std::move(bound));
    }
    return {build.nodes[0], std::move(timeline)};
}
