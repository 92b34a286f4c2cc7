/*
 * Draws a node tree by depth-first recursion, up to twice a frame. visit() builds each node's
 * transform on the way down and puts its own content between its back and front children; own()
 * hands a DrawContext to the kind's drawer, whose parts come back through drawPart() into visit().
 * within() cuts children and parts, by a plain rectangle where it can and by a content layer and a
 * mask layer otherwise. Damage is matched to nodes by their order, so both walks must reach the
 * same nodes in the same order, and the tree must not change between them.
 */
#include "engine/render/FrameWalk.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/NodeDrawers.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A quarter turn computed in floating point leaves a cosine of about 6e-17 instead of 0; the
// tolerance still counts it as straight.
constexpr double kAxisTolerance = 1e-9;

// The clip rectangle in canvas pixels when the node's space is not turned off the axes.
std::optional<SDL_Rect> axisAlignedClip(const AffineTransform& t, const Rect& local) {
    // Either both cross terms vanish (scaling and mirroring only) or both main terms do (a quarter
    // turn); in both cases a rectangle stays a rectangle along the axes.
    const bool straight = (std::abs(t.b) < kAxisTolerance && std::abs(t.c) < kAxisTolerance) ||
                          (std::abs(t.a) < kAxisTolerance && std::abs(t.d) < kAxisTolerance);
    if (!straight) return std::nullopt;
    const Rect r = t.apply(local);
    // The edges are rounded, not the width, so two clips that share an edge meet without a gap or
    // overlap: 10.4 to 20.6 becomes 10 to 21, a width of 11.
    const long x0 = std::lround(r.minX()), x1 = std::lround(r.maxX());
    const long y0 = std::lround(r.minY()), y1 = std::lround(r.maxY());
    // The limit of 2^24 keeps the coordinates and their differences, at most 2^25, well within an
    // int.
    auto toInt = [](long v) { return static_cast<int>(std::clamp(v, -(1L << 24), 1L << 24)); };
    return SDL_Rect{toInt(x0), toInt(y0), toInt(x1) - toInt(x0), toInt(y1) - toInt(y0)};
}

// The canvas pixels a shape of a node's space covers, to keep a stencil's layers small.
SDL_Rect boundsOnCanvas(const AffineTransform& t, const std::vector<Vec2>& shape) {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 p = t.apply(shape[i]);
        x0 = i == 0 ? p.x : std::min(x0, p.x);
        x1 = i == 0 ? p.x : std::max(x1, p.x);
        y0 = i == 0 ? p.y : std::min(y0, p.y);
        y1 = i == 0 ? p.y : std::max(y1, p.y);
    }
    // Casting an infinity or NaN to int is undefined, so such values become 0 before the cast.
    auto toInt = [](double v) {
        return std::isfinite(v) ? static_cast<int>(std::clamp(v, -double(1 << 24), double(1 << 24))) : 0;
    };
    // Rounded outwards, so that partly covered pixels at the rim stay inside: 10.4 to 20.2 becomes
    // 10 to 21.
    const int left = toInt(std::floor(x0)), top = toInt(std::floor(y0));
    return {left, top, toInt(std::ceil(x1)) - left, toInt(std::ceil(y1)) - top};
}

class TreeWalk : public PartWalker {
  public:
    TreeWalk(Painter& painter, const NodeDrawers& drawers) : painter_(painter), drawers_(drawers) {}

    // `inherited`: the look of the node whose part this node is (or is below), if it is one.
    void visit(const Node& node, const AffineTransform& parent, const InheritedLook* inherited = nullptr) {
        // Hides the whole subtree, since the children are reached only from here.
        if (!node.isVisible()) return;
        const AffineTransform world = parent * node.nodeToParentTransform();
        const NodeDrawers::Drawer* drawer = drawers_.find(node);
        // The clip cuts the children only; the node's own content is drawn outside it.
        const ChildClip clip = drawer && drawer->clip ? drawer->clip(node) : ChildClip{};
        const auto& kids = node.children();
        // The binary search relies on the children being sorted with the negative z-orders first:
        // orders -2, -1, 0, 3 give front = 2.
        const std::size_t front = static_cast<std::size_t>(
            std::partition_point(kids.begin(), kids.end(),
                                 [](const auto& k) { return k->localZOrder() < 0; }) -
            kids.begin());
        // The back and front children are cut separately because the parent's uncut content comes
        // between them. An empty group returns early and opens no clip or layer.
        auto drawKids = [&](std::size_t from, std::size_t to) {
            if (from == to) return;
            within(&node, clip, world, [&] {
                for (std::size_t i = from; i < to; ++i)
                    visit(*kids[i], world, inherited);
            });
        };
        drawKids(0, front);
        own(node, drawer, world, inherited);
        drawKids(front, kids.size());
    }

    void drawPart(const Node& part, const DrawContext& owner, const ChildClip& clip) override {
        // The look is a copy that lives as long as the visit, which passes its address on to the
        // nodes below the part.
        const InheritedLook look = owner.look();
        // The part, not its owner, is the key, so several masked parts of one owner each get their
        // own.
        within(&part, clip, owner.toCanvas(), [&] { visit(part, owner.toCanvas(), &look); });
    }

  private:
    void own(const Node& node, const NodeDrawers::Drawer* drawer, const AffineTransform& world,
             const InheritedLook* inherited) {
        // A refused node skips leaveNode() as well, as it was not entered. Its children are still
        // visited by visit(), because they may draw where it does not.
        if (!drawer || !drawer->draw || !painter_.enterNode(node)) return;
        DrawContext context(painter_, node, world, inherited, this);
        // Stencil shapes count even where they are transparent.
        if (context.opacity() != 0 || painter_.coverage()) drawer->draw(node, context);
        painter_.leaveNode();
    }

    // Runs `draw` with what it draws cut by `clip`, a clip of the space `toCanvas` maps; `cut` is the node
    // whose children or part are cut.
    template <class Draw>
    void within(const Node* cut, const ChildClip& clip, const AffineTransform& toCanvas, Draw&& draw) {
        switch (clip.kind) {
            case ChildClip::Kind::None:
                draw();
                return;
            case ChildClip::Kind::Rect:
                // The cheap way, with no layers. A rectangle turned off the axes falls through to
                // a mask of its four corners.
                if (auto rect = axisAlignedClip(toCanvas, clip.rect)) {
                    clipped(*rect, draw);
                    return;
                }
                masked(
                    cut, draw, [&] { solidShape(toCanvas, corners(clip.rect)); }, false, 1);
                return;
            case ChildClip::Kind::Shape:
                // Fewer than three points enclose no area, so everything is cut away.
                if (clip.shape.size() < 3) return;
                clipped(boundsOnCanvas(toCanvas, clip.shape), [&] {
                    masked(
                        cut, draw, [&] { solidShape(toCanvas, clip.shape); }, false, 1);
                });
                return;
            case ChildClip::Kind::Stencil:
                // A missing stencil lets nothing through; inverted, it lets everything through.
                if (!clip.stencil) {
                    if (clip.inverted) draw();
                    return;
                }
                // The stencil is visited without an inherited look, so the owner's colour and
                // opacity do not change the mask.
                masked(
                    cut, draw, [&] { visit(*clip.stencil, toCanvas); }, clip.inverted, clip.alphaThreshold);
                return;
        }
    }

    // The corners run around the rectangle, as the fan in solidShape() needs; a crossed order
    // would leave part of it unfilled.
    static std::vector<Vec2> corners(const Rect& r) {
        return {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    }

    // A shape all of which its first point sees, drawn solid as triangles about that point.
    void solidShape(const AffineTransform& toCanvas, const std::vector<Vec2>& shape) {
        // A shape of n points gives n - 2 triangles: four corners give (0, 1, 2) and (0, 2, 3),
        // six vertices in all.
        std::vector<SDL_Vertex> fan;
        fan.reserve(3 * shape.size());
        auto vertex = [&](Vec2 p) {
            const Vec2 c = toCanvas.apply(p);
            return SDL_Vertex{{float(c.x), float(c.y)}, {255, 255, 255, 255}, {0, 0}};
        };
        for (std::size_t i = 1; i + 1 < shape.size(); ++i) {
            fan.push_back(vertex(shape[0]));
            fan.push_back(vertex(shape[i]));
            fan.push_back(vertex(shape[i + 1]));
        }
        painter_.triangles(nullptr, fan.data(), static_cast<int>(fan.size()));
    }

    template <class Draw>
    void clipped(const SDL_Rect& rect, Draw&& draw) {
        // The clip is popped even when nothing is drawn, to keep pushes and pops paired.
        painter_.pushClip(rect);
        if (!painter_.clipEmpty()) draw();
        painter_.popClip();
    }

    // `key`: what names the stencil in both walks of the frame.
    template <class Content, class Mask>
    void masked(const Node* key, Content&& content, Mask&& mask, bool inverted, double alphaThreshold) {
        // The content goes into the first layer and the mask into the second. When the first
        // cannot be opened, the content is not drawn at all, and there is no layer to close.
        if (painter_.clipEmpty() || !painter_.beginLayer(key)) return;
        content();
        // The content layer is already open here, so it has to be dropped before giving up.
        if (!painter_.beginMaskLayer()) {
            painter_.dropLayer();
            return;
        }
        // Saved and restored because masks nest: a stencil's own nodes may have clipped children.
        // At a threshold of 1 or more coverage is on, and own() then draws nodes of zero opacity
        // too; below 1 it skips them.
        const bool before = painter_.coverage();
        painter_.setCoverage(alphaThreshold >= 1);
        mask();
        painter_.setCoverage(before);
        painter_.composeLayers(inverted, alphaThreshold);
    }

    Painter& painter_;
    const NodeDrawers& drawers_;
};

}  // namespace

void drawFrame(Painter& painter, const Node& root) {
    // Flips y: with a canvas 720 high, design y 0 lands on canvas y 720 and design y 720 on 0.
    const AffineTransform toCanvas{1, 0, 0, -1, 0, double(painter.height())};
    painter.beginFrame();
    TreeWalk(painter, NodeDrawers::instance()).visit(root, toCanvas);
    // The second walk runs only when beginDrawing() agrees; endFrame() closes the frame either
    // way.
    if (painter.beginDrawing()) TreeWalk(painter, NodeDrawers::instance()).visit(root, toCanvas);
    painter.endFrame();
}

}  // namespace engine
