// The drawers of the engine's own node kinds. Each kind's drawer is a few lines over DrawContext; a
// widget's pictures and texts are its parts, drawn with the widget's look.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/media/TextureCache.h"
#include "engine/render/DrawContext.h"
#include "engine/render/NodeDrawers.h"
#include "engine/render/Placeholder.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/StandIn.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Canvas pixels along the outline of a disc between two of its corners.
constexpr double kDiscEdgePixels = 3;
// Corners of the soft dot a particle without a picture is drawn as.
constexpr int kSoftDotCorners = 12;

// Counter-clockwise with y up, so the result can be used as an outline as it stands.
std::vector<Vec2> corners(const Rect& r) {
    return {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
}

// How many node units one canvas pixel is, along the node's axes on average; 0 for a collapsed node.
double unitsPerPixel(const DrawContext& ctx) {
    const AffineTransform& t = ctx.toCanvas();
    // The root of the determinant is the geometric mean of the two scales: scales of 2 and 8 give
    // 4 pixels a unit, so a pixel is 0.25 units.
    const double scale = std::sqrt(std::abs(t.a * t.d - t.b * t.c));
    return scale > 0 && std::isfinite(scale) ? 1 / scale : 0;
}

// `rect` of a part's space as a clip of its owner's space.
ChildClip clipInOwner(const Node& part, const Rect& rect) {
    const AffineTransform& t = part.nodeToParentTransform();
    // Without turn or shear the rectangle stays a rectangle; otherwise its four corners are moved
    // one by one and clip as a shape.
    if (t.b == 0 && t.c == 0) return ChildClip::toRect(t.apply(rect));
    std::vector<Vec2> shape = corners(rect);
    for (Vec2& p : shape)
        p = t.apply(p);
    return ChildClip::toShape(std::move(shape));
}

std::optional<Picture> spritePicture(const Sprite& sprite, DrawContext& ctx) {
    // A sprite frame wins over a whole texture when both are set.
    if (sprite.spriteFrame()) return ctx.picture(*sprite.spriteFrame());
    if (sprite.texture()) return ctx.picture(sprite.texture());
    return std::nullopt;
}

void drawSprite(const Sprite& sprite, DrawContext& ctx) {
    // A sprite given no picture draws nothing. One whose picture is set but cannot be had gets
    // past this check and ends at the placeholder below.
    if (!sprite.spriteFrame() && !sprite.texture()) return;
    const Rect box{{0, 0}, sprite.contentSize()};
    if (auto picture = spritePicture(sprite, ctx))
        ctx.drawPicture(*picture, box, ctx.tint(),
                        sprite.additiveBlend() ? DrawContext::Blend::Add : DrawContext::Blend::Over);
    else
        ctx.drawPlaceholder(box, sprite.pictureName(), Placeholder::kindOfPicture(sprite.pictureName()));
}

void drawNineSliceSprite(const NineSliceSprite& sprite, DrawContext& ctx) {
    // With slicing off it is an ordinary sprite, blending and placeholder included.
    if (!sprite.isScale9Enabled()) return drawSprite(sprite, ctx);
    if (!sprite.spriteFrame() && !sprite.texture()) return;
    const Rect box{{0, 0}, sprite.contentSize()};
    auto picture = spritePicture(sprite, ctx);
    if (!picture) return ctx.drawPlaceholder(box, sprite.pictureName(), PlaceholderKind::Panel);
    const NineSliceBorders b = sprite.borders();
    const Size size = sprite.pictureSize();
    // The borders are insets from the picture's edges, and the rectangle is measured from the
    // picture's top. A 60 x 40 picture with left and right 10, top 8 and bottom 12 has its centre
    // at (10, 8), sized 40 x 20.
    const Rect centre{{b.left, b.top}, {size.width - b.left - b.right, size.height - b.top - b.bottom}};
    ctx.drawNineSlice(*picture, centre, box, ctx.tint());
}

void drawLabel(const Label& label, DrawContext& ctx) {
    if (label.layout().lines.empty()) return;
    TextStyle style;
    style.color = ctx.modulate(label.textColor());
    style.outlineWidth = static_cast<float>(label.outlineWidth());
    style.outlineColor = ctx.faded(label.outlineColor());
    style.shadow = label.isShadowEnabled();
    style.shadowOffset = label.shadowOffset();
    style.shadowColor = ctx.faded(label.shadowColor());
    ctx.drawText(label.layout(), label.font(), style, label.contentSize());
}

// Used by the drawers for a widget's own parts and also registered in addStandardDrawers, so that
// parts and children follow the same rule. A widget that does not clip gives a default ChildClip.
ChildClip widgetClip(const Widget& widget) {
    return widget.clipsChildren() ? ChildClip::toContent(widget) : ChildClip{};
}

// Parts are drawn in the order renderParts gives them, so later ones cover earlier ones. Null
// entries are skipped.
void drawParts(const Widget& widget, DrawContext& ctx) {
    const ChildClip clip = widgetClip(widget);
    for (const Node* part : widget.renderParts())
        if (part) ctx.drawPart(*part, clip);
}

// Its missing picture is a button's, and its title names it better than the picture's name.
void drawButton(const Button& button, DrawContext& ctx) {
    // Must come before drawParts, as it settles how the parts drawn after it show a missing
    // picture. The flag asks for the picture's name, here only when there is no title.
    ctx.setPartPlaceholder({PlaceholderKind::Button, button.titleText().empty()});
    drawParts(button, ctx);
}

void drawPanel(const Panel& panel, DrawContext& ctx) {
    // The colour goes down before the parts, so that a background picture lies over it. It carries
    // its own opacity, which modulate combines with the node's look; other background types get no
    // fill here.
    if (panel.backgroundColorType() == Panel::BackgroundColorType::Solid) {
        const Color3B c = panel.backgroundColor();
        ctx.fillRect({{0, 0}, panel.contentSize()},
                     ctx.modulate({c.r, c.g, c.b, panel.backgroundColorOpacity()}));
    }
    ctx.setPartPlaceholder({PlaceholderKind::Panel, true});
    drawParts(panel, ctx);
}

// The text stays inside the box, however long it grows.
void drawEditBox(const EditBox& box, DrawContext& ctx) {
    for (const Node* part : box.renderParts())
        if (part)
            ctx.drawPart(*part, part == &box.displayLabel() ? ChildClip::toContent(box) : widgetClip(box));
}

void drawLoadingBar(const LoadingBar& bar, DrawContext& ctx) {
    // The bar is cut off at barRect and not squeezed, so its picture keeps its proportions as the
    // bar fills.
    ctx.drawPart(bar.bar(), ChildClip::toRect(bar.barRect()));
}

void drawProgressTimer(const ProgressTimer& timer, DrawContext& ctx) {
    const Sprite* sprite = timer.sprite();
    if (!sprite) return;
    const Size size = sprite->contentSize();
    const Rect whole{{0, 0}, size};
    if (timer.type() == ProgressTimer::Type::Bar) {
        // The bounds are fractions of the sprite's size: a width of 0.25 and a height of 1 on a
        // 200 x 20 sprite show 50 x 20.
        const Rect f = timer.barBounds();
        const Rect shown{{f.minX() * size.width, f.minY() * size.height},
                         {f.size.width * size.width, f.size.height * size.height}};
        // The rectangle is in the sprite's space while drawPart takes a clip in the timer's, hence
        // clipInOwner.
        if (shown.size.width > 0 && shown.size.height > 0) ctx.drawPart(*sprite, clipInOwner(*sprite, shown));
        return;
    }
    // From percent to a share of the turn: 30 becomes 0.3. A full turn needs no clip and returns
    // early.
    const double fraction = timer.percentage() / 100;
    if (fraction >= 1) return ctx.drawPart(*sprite);
    const Vec2 mid = timer.midpoint();
    std::vector<Vec2> sector =
        sweptSector(whole, {mid.x * size.width, mid.y * size.height}, fraction, timer.isReverseDirection());
    // sweptSector returns nothing for a share of 0 or less, or for a sprite without area, and then
    // nothing is drawn.
    if (sector.size() < 3) return;
    const AffineTransform& t = sprite->nodeToParentTransform();
    // The sector was built in the sprite's space and moves to the timer's, as the clip is read
    // there.
    for (Vec2& p : sector)
        p = t.apply(p);
    ctx.drawPart(*sprite, ChildClip::toShape(std::move(sector)));
}

void drawLayerColor(const LayerColor& layer, DrawContext& ctx) {
    ctx.fillRect({{0, 0}, layer.contentSize()}, ctx.tint());
}

void drawLayerGradient(const LayerGradient& layer, DrawContext& ctx) {
    const Size size = layer.contentSize();
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    // The gradient is worked out at the four corners only, and the space between comes from
    // blending the vertex colours. The layer's opacity at the corner is scaled by the node's: 200
    // under 128 gives 200 * 128 / 255 = 100.
    const auto vertex = [&](Vec2 p) {
        const double opacity = layer.opacityAt(p) * ctx.opacity() / 255.0;
        const Color3B c = ctx.color();
        return TexturedVertex{p, {}, Color4B{c.r, c.g, c.b, static_cast<std::uint8_t>(std::lround(opacity))}};
    };
    // Two triangles that share the diagonal from the first corner to the third.
    const TexturedVertex triangles[6] = {vertex(corners[0]), vertex(corners[1]), vertex(corners[2]),
                                         vertex(corners[0]), vertex(corners[2]), vertex(corners[3])};
    ctx.drawTriangles(nullptr, triangles);
}

// Triangles of one colour.
void fill(DrawContext& ctx, const std::vector<Vec2>& triangles, Color4B colour) {
    // Nothing is sent for an empty shape or a fully transparent colour.
    if (triangles.empty() || colour.a == 0) return;
    std::vector<TexturedVertex> vertices;
    vertices.reserve(triangles.size());
    for (Vec2 p : triangles)
        vertices.push_back({p, {}, colour});
    ctx.drawTriangles(nullptr, vertices);
}

// Right for outlines whose first point sees all the others, as in the convex ones from discOutline
// and thickLine. Four points give 0-1-2 and 0-2-3; fewer than three give nothing.
std::vector<Vec2> fan(const std::vector<Vec2>& outline) {
    std::vector<Vec2> out;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        out.insert(out.end(), {outline[0], outline[i], outline[i + 1]});
    return out;
}

// Adds to the list instead of replacing it, so a shape made of several pieces goes out in one
// call. The edge length is in node units.
void appendDisc(std::vector<Vec2>& out, Vec2 centre, double radius, double edge) {
    const std::vector<Vec2> disc = fan(discOutline(centre, radius, edge));
    out.insert(out.end(), disc.begin(), disc.end());
}

// A line `halfWidth` to each side of the one from `from` to `to`, with square ends.
void appendLine(std::vector<Vec2>& out, Vec2 from, Vec2 to, double halfWidth) {
    const std::vector<Vec2> quad = fan(thickLine(from, to, halfWidth));
    out.insert(out.end(), quad.begin(), quad.end());
}

void drawShapes(const DrawNode& node, DrawContext& ctx) {
    const double pixel = unitsPerPixel(ctx);
    // A collapsed node has no area on the canvas, and there would be no sensible size for edges or
    // thin lines.
    if (pixel <= 0) return;
    // Keeps discs equally smooth at any scale: at 2 pixels a unit, a pixel is 0.5 units and the
    // edge 1.5.
    const double edge = kDiscEdgePixels * pixel;
    std::vector<Vec2> triangles;
    for (const DrawShape& shape : node.shapes()) {
        const auto& p = shape.points;
        // The buffer is shared by all shapes, so it has to be emptied before each one.
        triangles.clear();
        switch (shape.kind) {
            case DrawShape::Kind::Dot:
                if (p.empty()) break;
                appendDisc(triangles, p[0], shape.radius, edge);
                fill(ctx, triangles, ctx.modulate(shape.fill));
                break;
            case DrawShape::Kind::Segment:
                if (p.size() < 2) break;
                // The radius is half the segment's thickness, and a disc of the same radius at
                // both ends rounds them off.
                appendLine(triangles, p[0], p[1], shape.radius);
                appendDisc(triangles, p[0], shape.radius, edge);
                appendDisc(triangles, p[1], shape.radius, edge);
                fill(ctx, triangles, ctx.modulate(shape.fill));
                break;
            case DrawShape::Kind::Line:
                if (p.size() < 2) break;
                // Half a canvas pixel to each side, so the line stays one pixel wide however the
                // node is scaled.
                appendLine(triangles, p[0], p[1], pixel / 2);
                fill(ctx, triangles, ctx.modulate(shape.fill));
                break;
            case DrawShape::Kind::Polygon: {
                // Filled from a list of its own, which leaves `triangles` empty for the border
                // drawn over it. With two points there is nothing to fill, but the border can
                // still show.
                fill(ctx, triangulate(p), ctx.modulate(shape.fill));
                if (!(shape.borderWidth > 0) || p.size() < 2) break;
                const double half = shape.borderWidth / 2;
                // Two points have a single edge, as the closing one would run back over it. Four
                // points give 0-1, 1-2, 2-3 and 3-0.
                const std::size_t edges = p.size() == 2 ? 1 : p.size();
                for (std::size_t i = 0; i < edges; ++i) {
                    appendLine(triangles, p[i], p[(i + 1) % p.size()], half);
                    // Joins are round; a thin border needs none.
                    if (half > pixel) appendDisc(triangles, p[i], half, edge);
                }
                fill(ctx, triangles, ctx.modulate(shape.border));
                break;
            }
        }
    }
}

void drawRichText(const RichText& constText, DrawContext& ctx) {
    // Laying out waits until the layout is read: a rich text changed since it was last read is laid out
    // now, and a size that changes with it shows from the next frame.
    RichText& text = const_cast<RichText&>(constText);
    const RichTextLayout& layout = text.layout();
    const Font& font = text.font();
    // A layout of one line, refilled for each piece, so that every piece can be drawn with a
    // colour of its own.
    TextLayoutResult piece;
    piece.lines.resize(1);
    for (const RichTextRow& row : layout.rows)
        for (const RichTextPiece& p : row.pieces) {
            // The run is an index into the elements and must be checked before elementOf uses it.
            if (p.text.empty() || p.run >= text.elements().size()) continue;
            const RichElementText& element = text.elementOf(p);
            // The piece brings its own x and the row its top and baseline, so the pieces of a row
            // line up on one baseline.
            piece.lines[0] = {p.text, p.width, p.x, row.top, row.baseline};
            TextStyle style;
            style.color = ctx.modulate({element.color.r, element.color.g, element.color.b, element.opacity});
            ctx.drawText(piece, font, style, text.contentSize());
        }
}

// Additive when the destination keeps all of its colour (the factor GL_ONE).
DrawContext::Blend blendOf(const ParticleSystem& system) {
    return system.blendDestination() == 1 ? DrawContext::Blend::Add : DrawContext::Blend::Over;
}

void drawParticles(const ParticleSystem& system, DrawContext& ctx) {
    const auto& particles = system.particles();
    if (particles.empty()) return;
    // A particle picture that is not there would be a placeholder per particle; a soft dot reads better.
    std::optional<Picture> picture;
    // Left empty when the system names no picture or it cannot be had; the loop then draws dots.
    if (!system.texturePicture().empty()) picture = ctx.picture(system.texturePicture());
    std::vector<TexturedVertex> vertices;
    // Six vertices for a picture's two triangles, or 36 for a dot of 12 triangles.
    vertices.reserve(particles.size() * (picture ? 6 : 3 * kSoftDotCorners));
    for (const Particle& p : particles) {
        // Also skips particles whose size is NaN or infinite, which would spoil the vertices.
        if (!(p.size > 0) || !std::isfinite(p.size)) continue;
        const Color4B colour = ctx.modulate(p.color4B());
        const double half = p.size / 2;
        if (picture) {
            // Turned clockwise, y up.
            const double a = p.rotation * std::numbers::pi / 180;
            const double cs = std::cos(a), sn = std::sin(a);
            auto at = [&](double x, double y) {
                // At 90 degrees the cosine is 0 and the sine 1, so the top middle (0, half) lands
                // at (half, 0), on the right.
                return Vec2{p.position.x + x * cs + y * sn, p.position.y - x * sn + y * cs};
            };
            const TexturedVertex q[4] = {{at(-half, -half), {0, 0}, colour},
                                         {at(half, -half), {1, 0}, colour},
                                         {at(half, half), {1, 1}, colour},
                                         {at(-half, half), {0, 1}, colour}};
            vertices.insert(vertices.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
            continue;
        }
        // The same colour with no alpha, so the dot fades from its centre to its edge without
        // changing hue.
        const Color4B rim{colour.r, colour.g, colour.b, 0};
        for (int i = 0; i < kSoftDotCorners; ++i) {
            const double a0 = 2 * std::numbers::pi * i / kSoftDotCorners;
            // The last corner's angle is a full turn, which closes the dot at its first corner.
            const double a1 = 2 * std::numbers::pi * (i + 1) / kSoftDotCorners;
            vertices.push_back({p.position, {}, colour});
            vertices.push_back(
                {{p.position.x + half * std::cos(a0), p.position.y + half * std::sin(a0)}, {}, rim});
            vertices.push_back(
                {{p.position.x + half * std::cos(a1), p.position.y + half * std::sin(a1)}, {}, rim});
        }
    }
    // The whole system goes out in one call, which is why all its particles share one picture and
    // one blend.
    ctx.drawTriangles(picture ? &*picture : nullptr, vertices, blendOf(system));
}

void drawStandIn(const StandIn& node, DrawContext& ctx) {
    // What the node stands for takes the place of a picture name in the box.
    ctx.drawPlaceholder({{0, 0}, node.contentSize()}, node.standsFor(), PlaceholderKind::Panel);
}

void drawVideo(const VideoPlayer& video, DrawContext& ctx) {
    // No frame of the video is shown, just a box with the file's name.
    ctx.drawPlaceholder({{0, 0}, video.contentSize()}, video.fileName(), PlaceholderKind::Picture);
}

}  // namespace

void addStandardDrawers(NodeDrawers& drawers) {
    // Base kinds before the kinds derived from them.
    drawers.add<Sprite>(drawSprite);
    // NineSliceSprite is also a Sprite, so it has to come after it; the same goes for Button,
    // Panel and the other widgets after Widget.
    drawers.add<NineSliceSprite>(drawNineSliceSprite);
    drawers.add<Label>(drawLabel);
    drawers.add<Widget>(drawParts, widgetClip);
    drawers.add<Button>(drawButton, widgetClip);
    drawers.add<Panel>(drawPanel, widgetClip);
    drawers.add<EditBox>(drawEditBox, widgetClip);
    drawers.add<LoadingBar>(drawLoadingBar, widgetClip);
    drawers.add<RichText>(drawRichText, widgetClip);
    drawers.add<VideoPlayer>(drawVideo, widgetClip);
    drawers.add<ProgressTimer>(drawProgressTimer);
    // Draws nothing itself, hence the empty drawer; it only supplies the stencil that clips its
    // children.
    drawers.add<ClippingNode>({}, [](const ClippingNode& node) {
        return ChildClip::withStencil(node.stencil(), node.isInverted(), node.alphaThreshold());
    });
    drawers.add<LayerColor>(drawLayerColor);
    drawers.add<LayerGradient>(drawLayerGradient);
    drawers.add<DrawNode>(drawShapes);
    drawers.add<ParticleSystem>(drawParticles);
    drawers.add<StandIn>(drawStandIn);
}

}  // namespace engine
