/*
 * Turns a layout file's JSON into a constant module and builds node trees from it. Parsing walks
 * the records through LayoutReader, resolves kinds in LayoutKinds and stores the nodes in one flat
 * list where a parent stands before its children. Tracks are resolved to places in that list, so
 * the nodes must be read first. Building walks the list once, with the made nodes, their growth
 * and their shift kept under the same indexes; these link a child to its parent and a track to its
 * node.
 */
#include "app/core/ui/layout/LayoutModule.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "app/config/BuildConfig.h"
#include "app/core/ui/layout/LayoutBuild.h"
#include "app/core/ui/layout/LayoutFields.h"
#include "app/core/ui/layout/LayoutKinds.h"
#include "app/core/ui/layout/LayoutName.h"
#include "app/core/ui/layout/LayoutNesting.h"
#include "app/core/ui/layout/LayoutReader.h"
#include "app/core/ui/layout/LayoutResHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {
constexpr int kMaxFrame = 1000000;

// Call it after the last key of a record has been read, or keys still to be read would be logged
// as unknown.
void reportUnread(const std::string& path, const LayoutReader& r) {
    for (const auto& key : r.unreadKeys())
        engine::log("layout ", path, ": ", r.where(), ": unknown key \"", key, "\"");
}

// Gives the label used in messages: the record's name or, when it has none or it is not a string,
// its index in tree order. A record that is not an object also gets the index, so a label exists
// before anything is checked.
std::string describeNode(const nlohmann::json& record, std::size_t index) {
    auto it = record.is_object() ? record.find("name") : record.end();
    if (it != record.end() && it->is_string()) return "node \"" + it->get<std::string>() + "\"";
    return "node " + std::to_string(index);
}

LayoutNodeTemplate parseNode(LayoutReader& r, int parent) {
    LayoutNodeTemplate t;
    t.parent = parent;
    auto kind = r.text("kind");
    if (!kind) {
        // Only the root may leave its kind out. Here and below, values are dereferenced right
        // after their check, which relies on `fail` throwing.
        if (parent >= 0) r.fail("kind", "is missing");
        kind = "node";
    }
    if (parent < 0 && *kind != "node") r.fail("kind", "of the root must be \"node\"");
    t.kindName = *kind;
    // The template holds the kind itself, so building needs no second lookup by name.
    t.kind = LayoutKinds::instance().find(t.kindName);
    if (!t.kind) r.fail("kind", "names no kind of node: \"" + t.kindName + "\"");

    auto name = r.text("name");
    if (!name) r.fail("name", "is missing");
    t.designName = *name;
    t.fieldName = LayoutName::fieldName(t.designName);
    t.adaptation = LayoutAdaptation::fromDesignName(t.designName);
    if (auto key = r.text("key")) {
        if (key->empty()) r.fail("key", "must not be empty");
        t.key = *key;
    }

    t.tag = r.integer("tag");
    t.size = r.size("size");
    t.position = r.vec2("position");
    t.anchor = r.vec2("anchor");
    t.colour = r.colour("color");
    t.opacity = r.integer("opacity", 0, 255);
    t.ninth = r.integer("ninth");
    t.customSize = r.boolean("customSize");
    t.scale = r.number("scale");
    t.scaleX = r.number("scaleX");
    t.scaleY = r.number("scaleY");
    t.skewX = r.number("skewX");
    t.skewY = r.number("skewY");
    t.flipX = r.boolean("flipX").value_or(false);
    t.flipY = r.boolean("flipY").value_or(false);
    t.hidden = r.boolean("hidden").value_or(false);
    // The kind reads its keys from the same reader, before the caller logs the unread ones;
    // otherwise its own keys would be reported.
    if (t.kind->parse) t.props = t.kind->parse(r);
    return t;
}

engine::TrackProperty trackProperty(LayoutReader& r) {
    static const std::pair<const char*, engine::TrackProperty> names[] = {
        {"position", engine::TrackProperty::Position},
        {"scale", engine::TrackProperty::Scale},
        {"rotationSkew", engine::TrackProperty::RotationSkew},
        {"color", engine::TrackProperty::Color},
        {"texture", engine::TrackProperty::Texture},
        {"visible", engine::TrackProperty::Visible},
        {"event", engine::TrackProperty::Event}};
    auto text = r.text("property");
    if (!text) r.fail("property", "is missing");
    for (const auto& [name, property] : names)
        if (*text == name) return property;
    r.fail("property", "names no property: \"" + *text + "\"");
}

engine::KeyFrame parseKey(LayoutReader& k, engine::TrackProperty property) {
    auto frame = k.integer("frame", 0, kMaxFrame);
    if (!frame) k.fail("frame", "is missing");
    const bool tween = k.boolean("tween").value_or(true);
    // Both coordinates are read before either is checked, and the message names the absent one:
    // with x given and no y it is "y", with neither it is "x".
    auto pair = [&](const char* what) {
        auto x = k.number("x"), y = k.number("y");
        if (!x || !y) k.fail(x ? "y" : "x", std::string("is missing from a ") + what + " key");
        return engine::Vec2{*x, *y};
    };
    switch (property) {
        case engine::TrackProperty::Position: {
            auto v = pair("position");
            return LayoutResHelper::CreatePositionFrame(*frame, tween, v.x, v.y);
        }
        case engine::TrackProperty::Scale: {
            auto v = pair("scale");
            return LayoutResHelper::CreateScaleFrame(*frame, tween, v.x, v.y);
        }
        case engine::TrackProperty::RotationSkew: {
            auto v = pair("skew");
            return LayoutResHelper::CreateRotationSkewFrame(*frame, tween, v.x, v.y);
        }
        case engine::TrackProperty::Color: {
            // Opacity has its own key and defaults to 255; the alpha of the colour read here is
            // not passed on.
            auto c = k.colour("color").value_or(engine::Color4B{});
            auto opacity = k.integer("opacity", 0, 255).value_or(255);
            return LayoutResHelper::CreateColorFrame(*frame, tween, {c.r, c.g, c.b},
                                                     static_cast<std::uint8_t>(opacity));
        }
        case engine::TrackProperty::Texture:
            return LayoutResHelper::CreateTextureFrame(*frame, tween, k.resourcePath("picture").value_or(""));
        case engine::TrackProperty::Visible:
            return LayoutResHelper::CreateVisibleFrame(*frame, tween, k.boolean("visible").value_or(true));
        case engine::TrackProperty::Event:
            return LayoutResHelper::CreateEventFrame(*frame, tween, k.text("name").value_or(""));
    }
    k.fail("property", "is not known");
}

}  // namespace

// Fills a module that the caller receives only if no check throws, so a half-read one never gets
// out.
std::shared_ptr<const LayoutModule> LayoutModule::parse(const std::string& path, const nlohmann::json& file) {
    auto m = std::make_shared<LayoutModule>();
    m->path_ = path;
    LayoutReader top(file, "the file");
    m->version_ = top.text("version").value_or("");
    if (auto fit = top.text("fitWidth")) {
        if (*fit == "top")
            m->fitWidth_ = FitWidth::Top;
        else if (*fit == "centre")
            m->fitWidth_ = FitWidth::Centre;
        else
            top.fail("fitWidth", "must be \"top\" or \"centre\"");
    }
    if (const auto* textures = top.array("textures")) {
        for (const auto& entry : *textures) {
            // The type is tested first because nlohmann's `get<std::string>` throws its own error
            // on a value that is not a string, which would not name the key.
            if (!entry.is_string() || !LayoutReader::isSafeResourcePath(entry.get<std::string>()))
                top.fail("textures", "must list relative paths inside the package");
            m->textures_.push_back(entry.get<std::string>());
        }
    }

    // Tree order without recursion, so that a deep file cannot exhaust the stack: a node, then its
    // children in order.
    if (const auto* root = top.object("root")) {
        struct Pending {
            const nlohmann::json* record;
            int parent;
        };
        // The entries point into `file`, which outlives the loop, so no record is copied.
        std::vector<Pending> stack{{root, -1}};
        std::set<std::string> keys;
        while (!stack.empty()) {
            Pending p = stack.back();
            stack.pop_back();
            // The list's size before the push is the index this node is about to get, so the label
            // matches its place.
            LayoutReader r(*p.record, describeNode(*p.record, m->nodes_.size()));
            m->nodes_.push_back(parseNode(r, p.parent));
            // Nodes without a key skip the set, so many of them can stand in one file.
            if (const std::string& key = m->nodes_.back().key; !key.empty() && !keys.insert(key).second)
                r.fail("key", "is the key of another node of the file: \"" + key + "\"");
            const int self = static_cast<int>(m->nodes_.size()) - 1;
            // Pushed in reverse because the stack gives back the last entry first. For a root with
            // children A and B, where A has a child C, the list becomes root 0, A 1, C 2, B 3:
            // every parent has a smaller index than its children, and building depends on that.
            if (const auto* children = r.array("children"))
                for (auto it = children->rbegin(); it != children->rend(); ++it)
                    stack.push_back({&*it, self});
            reportUnread(path, r);
        }
        // Starts at 1 since the root cannot be its own canvas. Without a break, the last matching
        // child wins.
        for (std::size_t i = 1; i < m->nodes_.size(); ++i)
            if (m->nodes_[i].parent == 0 && m->nodes_[i].fieldName == "rootPanel")
                m->rootPanel_ = static_cast<int>(i);
    }

    if (const auto* timeline = top.object("timeline")) {
        LayoutReader t(*timeline, "the timeline");
        m->duration_ = t.integer("duration", 0, kMaxFrame).value_or(0);
        if (const auto* tracks = t.array("tracks")) {
            std::size_t index = 0;
            for (const auto& record : *tracks) {
                LayoutReader r(record, "track " + std::to_string(index++));
                Track track{};
                track.property = trackProperty(r);
                // A key names one node; a field name the last node built under it.
                auto key = r.text("key");
                // With a key present "node" is not read at all, so the key decides alone.
                auto field = key ? key : r.text("node");
                if (!field) r.fail("node", "is missing");
                track.node = -1;
                for (std::size_t i = 0; i < m->nodes_.size(); ++i)
                    if ((key ? m->nodes_[i].key : m->nodes_[i].fieldName) == *field)
                        track.node = static_cast<int>(i);
                const auto* frames = r.array("frames");
                if (frames) {
                    std::size_t keyIndex = 0;
                    // The keys are parsed before the node check below, so a malformed key throws
                    // even in a track that would be left out.
                    for (const auto& key : *frames) {
                        LayoutReader k(key, r.where() + " key " + std::to_string(keyIndex++));
                        track.keys.push_back(parseKey(k, track.property));
                        reportUnread(path, k);
                    }
                }
                reportUnread(path, r);
                if (track.node < 0) {
                    engine::log("layout ", path, ": ", r.where(), " names no node: \"", *field,
                                "\"; the track is left out");
                    continue;
                }
                m->tracks_.push_back(std::move(track));
            }
        }
        reportUnread(path, t);
    }
    reportUnread(path, top);
    return m;
}

// Returns null rather than an empty owner when the build is refused or the layout has no nodes.
std::shared_ptr<engine::Node> LayoutModule::create(LayoutFields& fields) const {
    auto owner = std::make_shared<engine::Node>();
    return create(*owner, fields) ? owner : nullptr;
}

engine::Node* LayoutModule::create(engine::Node& owner, LayoutFields& fields,
                                   std::weak_ptr<ClickHandlers> handlers, bool cellScreen) const {
    // Must live until the function returns: its destructor takes this layout off the list of those
    // being built.
    LayoutNesting guard(path_, nodes_.size());
    if (!guard.admitted()) return nullptr;
    // Comes before the test for nodes, so a layout that only lists pictures still loads them.
    LayoutResHelper::loadPlist(textures_);
    if (nodes_.empty()) return nullptr;

    const engine::Size design{CONFIG_VELMORA_DESIGN_WIDTH, CONFIG_VELMORA_DESIGN_HEIGHT};
    // The outermost layout fits the window; a nested one fits the display set by the layout around
    // it, or the window where none was set.
    const engine::Size display =
        guard.outermost() ? engine::Director::instance().winSize()
                          : LayoutNesting::nestedDisplay().value_or(engine::Director::instance().winSize());
    const engine::Size canvas =
        rootPanel_ >= 0 ? nodes_[rootPanel_].size.value_or(engine::Size{}) : engine::Size{};
    const LayoutCanvasFit fit =
        LayoutCanvasFit::place(canvas, display, design, kLandscapeCanvas, fitWidth_, guard.outermost());
    // Replaces the display inherited from the enclosing layout, so it has to follow the read
    // above. It also has to precede the loop, where kinds may build nested screens that fit
    // against it.
    guard.setNestedDisplay(fit.nestedDisplay);

    LayoutBuild build{path_, owner, fields, std::move(handlers), cellScreen, {}};
    build.nodes.resize(nodes_.size());
    std::vector<engine::Vec2> growth(nodes_.size());
    std::vector<engine::Vec2> shift(nodes_.size());
    fields.reserve(fields.size() + nodes_.size());

    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const LayoutNodeTemplate& t = nodes_[i];
        std::shared_ptr<engine::Node> node =
            i == 0 ? std::make_shared<engine::Node>() : t.kind->make(t, build);
        // A kind that makes nothing gets a plain node in its place, so the field and any children
        // still have one to hold on to.
        if (!node) node = std::make_shared<engine::Node>();
        build.nodes[i] = node;
        fields.set(t.fieldName, node);
        LayoutResHelper::setValue(*node, t.kind.get(), t.designName, t.tag, t.size, t.position, t.anchor,
                                  t.colour, t.opacity, t.ninth, t.customSize);
        LayoutResHelper::setTransformExtras(*node, t);
        // Repeated after `setValue`, which was handed the layout's own anchor.
        if (t.kind->fixedAnchor) node->setAnchorPoint(t.kind->defaultAnchor);
        if (i == 0) {
            if (fit.scale != 1) {
                node->setScale(fit.scale);
                node->setPosition(fit.rootPosition);
            }
            owner.addChild(node);
            fields.setUiRootNode(node);
            growth[0] = fit.growth;
            continue;
        }
        if (t.kind->apply) t.kind->apply(*node, t, build);
        engine::Vec2 own = t.kind->ownGrowth ? t.kind->ownGrowth(*node) : engine::Vec2{};
        // Converts growth from the node's own units to its parent's. The sign is dropped because a
        // negative scale only mirrors: a growth of 100 at scale -0.5 counts as 50.
        own = {own.x * std::fabs(node->scaleX()), own.y * std::fabs(node->scaleY())};
        // A nested screen that fitted itself to the display keeps its place.
        const LayoutAdaptation adaptation = static_cast<int>(i) == rootPanel_ ? LayoutAdaptation::covering()
                                            : fit.centredWhereUnset && own == engine::Vec2{}
                                                ? t.adaptation.centredWhereUnset()
                                                : t.adaptation;
        // Taken before the node is placed, so that the difference afterwards is exactly how far
        // fitting moved it.
        const engine::Vec2 before = node->position();
        const LayoutNodeTemplate& parentDesign = nodes_[static_cast<std::size_t>(t.parent)];
        // The parent's kind chooses the node that receives the child; the parent itself was made
        // in an earlier turn of the loop.
        engine::Node& parent = parentDesign.kind->childParent
                                   ? parentDesign.kind->childParent(*build.nodes[t.parent])
                                   : *build.nodes[t.parent];
        // The returned growth is what this node's own children will fit against.
        growth[i] = LayoutResHelper::addChildForPre(parent, node, growth[t.parent], own, adaptation);
        shift[i] = node->position() - before;
    }

    auto timeline = std::make_shared<engine::Timeline>(duration_);
    for (const Track& track : tracks_) {
        engine::TimelineTrack bound(track.property, build.nodes[track.node]);
        // Each key is copied because the module is constant and built repeatedly; the shift
        // belongs to this build alone. A node moved from x 100 to 130 plays a key at x 200 at 230.
        for (engine::KeyFrame key : track.keys) {
            // A fitted node's path moves with it, so that it plays where the node now stands.
            if (track.property == engine::TrackProperty::Position) key.vec = key.vec + shift[track.node];
            bound.addKeyFrame(std::move(key));
        }
        timeline->addTrack(std::move(bound));
    }
    // Set even when there are no tracks, so a finished build leaves a timeline in the fields.
    fields.setAnimation(std::move(timeline));
    fields.setCanvasGrowth(rootPanel_ >= 0 ? growth[rootPanel_] : engine::Vec2{});
    return &owner;
}
