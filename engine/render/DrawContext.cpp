/*
 * Turns a node's drawing (pictures, nine-slices, placeholders, shapes and text), given in node
 * space with y up, into textured quads and triangles in canvas pixels for the Painter. The
 * constructor settles the colour, opacity, grey and mask, mixing the node's own with what it
 * inherits. The picture() overloads look up a Picture, which the drawing methods then take. Shapes
 * mostly end in quad(), where toCanvas_ is applied; additive pictures and triangle lists apply it
 * themselves. The drawing methods apply grey through effect(), but tint and opacity must already
 * be in the colours passed in, by way of modulate() or faded().
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/media/BitmapFont.h"
#include "engine/media/FontCache.h"
#include "engine/media/FontTrueType.h"
#include "engine/media/PictureSizes.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextLayout.h"
#include "engine/media/TextureCache.h"
#include "engine/render/Painter.h"
#include "engine/render/PixelEffects.h"
#include "engine/render/Placeholder.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Multiplies two channels as fractions of 255, with 127 added to round to nearest. 255 leaves a
// value as it is, 0 clears it, and 200 by 128 gives 25727 / 255, which is 100.
std::uint8_t scaled(std::uint8_t v, std::uint8_t by) {
    return static_cast<std::uint8_t>((unsigned(v) * by + 127) / 255);
}

SDL_Vertex vertexAt(Vec2 canvas, Color4B c, Vec2 uv) {
    return {{static_cast<float>(canvas.x), static_cast<float>(canvas.y)},
            {c.r, c.g, c.b, c.a},
            {static_cast<float>(uv.x), static_cast<float>(uv.y)}};
}

// A point of the upright picture (pixels from its top-left corner) as a texture coordinate.
Vec2 textureCoordinate(const Picture& p, double u, double v) {
    // A rotated frame lies on its texture turned a quarter clockwise, while rect.size keeps the
    // upright size. For a 30 by 50 picture at (10, 20), the upright top-left corner is at (60,
    // 20), the top-right at (60, 50) and the bottom-left at (10, 20).
    const double tx = p.rotated ? p.rect.origin.x + (p.rect.size.height - v) : p.rect.origin.x + u;
    const double ty = p.rotated ? p.rect.origin.y + u : p.rect.origin.y + v;
    return {tx / p.textureSize.width, ty / p.textureSize.height};
}

// The part of a file or frame that lies on its texture; nothing when none of it does.
std::optional<Picture> onTexture(Picture p) {
    // The extent on the texture, where a rotated frame's width and height change places. The kept
    // size is swapped back below, since rect.size is upright.
    const double w = p.rotated ? p.rect.size.height : p.rect.size.width;
    const double h = p.rotated ? p.rect.size.width : p.rect.size.height;
    const double x0 = std::max(0.0, p.rect.origin.x), y0 = std::max(0.0, p.rect.origin.y);
    const double x1 = std::min(p.textureSize.width, p.rect.origin.x + w);
    const double y1 = std::min(p.textureSize.height, p.rect.origin.y + h);
    // Touching an edge is not enough: a part with no width or no height counts as nothing.
    if (!(x1 > x0 && y1 > y0)) return std::nullopt;
    const double keptW = x1 - x0, keptH = y1 - y0;
    p.rect = {{x0, y0}, p.rotated ? Size{keptH, keptW} : Size{keptW, keptH}};
    return p;
}

// The file name without its folders and its ending.
std::string_view shortName(std::string_view name) {
    // The result is a view into the caller's characters and lives no longer than they do. The name
    // is cut at its first dot, so "ui/#ok.9.png" gives "ok"; a leading dot is kept, so ".png"
    // stays whole.
    if (auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (!name.empty() && name.front() == '#') name.remove_prefix(1);
    if (auto dot = name.find('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return name;
}

}  // namespace

DrawContext::DrawContext(Painter& painter, const Node& node, const AffineTransform& toCanvas,
                         const InheritedLook* inherited, PartWalker* parts)
    : painter_(painter),
      node_(node),
      toCanvas_(toCanvas),
      parts_(parts),
      color_(node.displayedColor()),
      opacity_(node.displayedOpacity()),
      grey_(node.isGrey()),
      mask_(node.alphaMask()) {
    if (!inherited) return;
    // Colour and opacity multiply down the tree: a half-opaque part (128) under a half-opaque
    // parent ends at 64. Grey from either side is enough, and the node's own mask wins over the
    // inherited one.
    color_ = {scaled(color_.r, inherited->color.r), scaled(color_.g, inherited->color.g),
              scaled(color_.b, inherited->color.b)};
    opacity_ = scaled(opacity_, inherited->opacity);
    grey_ = grey_ || inherited->grey;
    if (mask_.empty()) mask_ = inherited->mask;
    // When set, this replaces the kind that the node itself passes to drawPlaceholder().
    ownPlaceholder_ = inherited->placeholder;
}

Color4B DrawContext::modulate(Color4B c) const {
    return {scaled(c.r, color_.r), scaled(c.g, color_.g), scaled(c.b, color_.b), scaled(c.a, opacity_)};
}

// Opacity without the node's tint, as the placeholder colours need to keep their hue.
Color4B DrawContext::faded(Color4B c) const {
    return {c.r, c.g, c.b, scaled(c.a, opacity_)};
}

void DrawContext::drawPart(const Node& part, const ChildClip& clip) {
    // Without a walker the part is skipped silently.
    if (parts_) parts_->drawPart(part, *this, clip);
}

Color4B DrawContext::effect(Color4B c) const {
    return grey_ ? greyOf(c) : c;
}

// --- Pictures

std::optional<Picture> DrawContext::picture(const std::shared_ptr<Texture>& texture) {
    // Grey and mask are requested with the pixels, which is why a mask appears nowhere in the
    // vertex colours.
    const DecodedPicture* decoded = painter_.pictures().get(texture, grey_, mask_);
    if (!decoded) return std::nullopt;
    const Size size{double(decoded->width), double(decoded->height)};
    return Picture{decoded->texture, size, {{0, 0}, size}, false, {}, size};
}

std::optional<Picture> DrawContext::picture(const SpriteFrame& frame) {
    const DecodedPicture* decoded = painter_.pictures().get(frame.texture, grey_, mask_);
    if (!decoded) return std::nullopt;
    return onTexture({decoded->texture,
                      {double(decoded->width), double(decoded->height)},
                      frame.rect,
                      frame.rotated,
                      frame.offset,
                      frame.originalSize});
}

std::optional<Picture> DrawContext::picture(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // A sprite frame wins over a picture file of the same name.
    if (auto frame = SpriteFrameCache::instance().find(name)) return picture(*frame);
    return picture(TextureCache::instance().addImage(name));
}

// Corners run bottom-left, bottom-right, top-right, top-left in node space, and uv must follow the
// same order. A null texture gives a flat colour.
void DrawContext::quad(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = vertexAt(toCanvas_.apply(corners[i]), color, uv[i]);
    painter_.quad(texture, v);
}

void DrawContext::drawPicture(const Picture& p, const Rect& box, Color4B tint, Blend blend) {
    // The size before transparent edges were trimmed away. When it is not given, the trimmed size
    // stands in, and the picture fills the box.
    const Size original =
        p.originalSize.width > 0 && p.originalSize.height > 0 ? p.originalSize : p.rect.size;
    if (!(original.width > 0 && original.height > 0)) return;
    const double sx = box.size.width / original.width, sy = box.size.height / original.height;
    const double w = p.rect.size.width, h = p.rect.size.height;
    // The box stands for the untrimmed picture, and the offset is measured between the two
    // centres. With an original width of 100, a trimmed width of 60, an offset of 5 and a box 200
    // wide, the scale is 2, so the left edge lies (20 + 5) * 2 = 50 into the box and the right
    // edge at 170.
    const double left = box.minX() + ((original.width - w) / 2 + p.offset.x) * sx;
    const double bottom = box.minY() + ((original.height - h) / 2 + p.offset.y) * sy;
    const double right = left + w * sx, top = bottom + h * sy;
    const Vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    // Texture rows run down while node y runs up, so the bottom corners take v = h.
    const Vec2 uv[4] = {textureCoordinate(p, 0, h), textureCoordinate(p, w, h), textureCoordinate(p, w, 0),
                        textureCoordinate(p, 0, 0)};
    if (blend == Blend::Over) {
        quad(p.texture, corners, uv, effect(tint));
        return;
    }
    SDL_Vertex v[6];
    const Color4B colour = effect(tint);
    // Two triangles sharing the diagonal from bottom-left to top-right. The last argument to
    // triangles() asks for additive blending.
    for (int i = 0; const int corner : {0, 1, 2, 0, 2, 3})
        v[i++] = vertexAt(toCanvas_.apply(corners[corner]), colour, uv[corner]);
    painter_.triangles(p.texture, v, 6, true);
}

void DrawContext::drawNineSlice(const Picture& p, const Rect& capInsets, const Rect& box, Color4B tint) {
    const double w = p.rect.size.width, h = p.rect.size.height;
    if (!(w > 0 && h > 0)) return;
    // Source lines across the upright picture, from its left and its top.
    auto lines = [](double length, double start, double size) -> std::array<double, 4> {
        // Insets without a size cut the picture into equal thirds.
        if (!(size > 0)) {
            start = length / 3;
            size = length / 3;
        }
        // Clamped in this order so that the lines cannot run backwards or leave the picture. For a
        // length of 90, a start of 80 and a size of 30 become 80 and 10, which leaves no last cap.
        start = std::clamp(start, 0.0, length);
        size = std::clamp(size, 0.0, length - start);
        return {0, start, start + size, length};
    };
    const auto su = lines(w, capInsets.origin.x, capInsets.size.width);
    const auto sv = lines(h, capInsets.origin.y, capInsets.size.height);
    // Destination lines in the node's space, the caps shrunk when the box is too small for them.
    auto place = [](const std::array<double, 4>& s, double from, double length, bool reversed) {
        // Caps keep their source size and the middle takes the rest. Caps of 20 and 30 in a box of
        // 25 are both halved, to 10 and 15, and the middle vanishes.
        double first = s[1], last = s[3] - s[2];
        if (first + last > length && first + last > 0) {
            const double k = length / (first + last);
            first *= k;
            last *= k;
        }
        // For the vertical lines: the source is measured from its top, but the node's y runs up,
        // so the list starts at the box's top edge and falls.
        if (reversed) return std::array<double, 4>{from + length, from + length - first, from + last, from};
        return std::array<double, 4>{from, from + first, from + length - last, from + length};
    };
    const auto dx = place(su, box.minX(), box.size.width, false);
    const auto dy = place(sv, box.minY(), box.size.height, true);
    const Color4B color = effect(tint);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Cells without area are left out, such as a missing cap or a squeezed-out middle.
            // Rows subtract the other way round because dy falls.
            if (dx[col + 1] - dx[col] <= 0 || dy[row] - dy[row + 1] <= 0) continue;
            const Vec2 corners[4] = {{dx[col], dy[row + 1]},
                                     {dx[col + 1], dy[row + 1]},
                                     {dx[col + 1], dy[row]},
                                     {dx[col], dy[row]}};
            const Vec2 uv[4] = {
                textureCoordinate(p, su[col], sv[row + 1]), textureCoordinate(p, su[col + 1], sv[row + 1]),
                textureCoordinate(p, su[col + 1], sv[row]), textureCoordinate(p, su[col], sv[row])};
            quad(p.texture, corners, uv, color);
        }
}

void DrawContext::drawPlaceholder(const Rect& box, std::string_view pictureName, PlaceholderKind kind) {
    if (!(box.size.width > 0 && box.size.height > 0)) return;
    // Without a look of its own or an inherited one, the placeholder has the caller's kind and
    // shows its name.
    const PartPlaceholder look = ownPlaceholder_.value_or(PartPlaceholder{kind, true});
    // Canvas pixels per node unit: the frame is as wide on the canvas however the node is scaled.
    const double scale = std::sqrt(std::abs(toCanvas_.a * toCanvas_.d - toCanvas_.b * toCanvas_.c));
    // A node flattened to no area has no canvas width to divide by.
    if (!(scale > 0) || !std::isfinite(scale)) return;
    // A transparent hit area shows where it takes taps and hides nothing of what lies beneath it.
    const bool clear = PictureSizes::instance().isClear(pictureName);
    if (!clear) fillRect(box, faded(Placeholder::fill(look.kind)));
    const double width = clear ? Placeholder::kClearFrameWidth : Placeholder::kFrameWidth;
    // Turned into node units: a frame 2 pixels wide on a node scaled by 4 is 0.5 units thick. Half
    // the box is the limit, so opposite strips meet but do not overlap.
    const double t = std::min({width / scale, box.size.width / 2, box.size.height / 2});
    const Color4B frame = faded(clear ? Placeholder::kClearFrame : Placeholder::kFrame);
    fillRect({box.origin, {box.size.width, t}}, frame);
    fillRect({{box.minX(), box.maxY() - t}, {box.size.width, t}}, frame);
    // The side strips fit between the top and bottom ones. Overlapping corners would be blended
    // twice and show darker or denser when the frame is translucent.
    fillRect({{box.minX(), box.minY() + t}, {t, box.size.height - 2 * t}}, frame);
    fillRect({{box.maxX() - t, box.minY() + t}, {t, box.size.height - 2 * t}}, frame);

    const std::string_view name = shortName(pictureName);
    if (clear || !look.named || name.empty()) return;
    // The name is laid out in canvas pixels, upright over the box's place on the canvas whatever the
    // node's scale, mirroring or turn: in a space of canvas pixels with y up, which the canvas flips.
    const Rect onCanvas = toCanvas_.apply(box);
    const double inset = Placeholder::kFrameWidth + Placeholder::kPadding;
    // Canvas y is negated, so the box's lower edge on the canvas, its maxY, becomes the bottom
    // here. A box from 100 to 160 on the canvas spans -160 to -100 before the inset.
    const Rect inner{{onCanvas.minX() + inset, -onCanvas.maxY() + inset},
                     {onCanvas.size.width - 2 * inset, onCanvas.size.height - 2 * inset}};
    // The fill and frame are already drawn, so a small placeholder merely goes without its name.
    if (inner.size.width < Placeholder::kMinTextRoom || inner.size.height < Placeholder::kMinTextRoom) return;
    // Clamped before the conversion: a picture as tall as a sheet may claim stays a valid size.
    const double wanted = std::isfinite(inner.size.height) ? inner.size.height / 3 : 0;
    const int pointSize = static_cast<int>(
        std::clamp(wanted, double(Placeholder::kMinPointSize), double(Placeholder::kMaxPointSize)));
    const Font& font = FontCache::instance().fallback(pointSize);
    const TextLayoutResult& label = painter_.placeholderLabel(
        std::string(name), font, static_cast<float>(inner.size.width), static_cast<float>(inner.size.height),
        look.kind == PlaceholderKind::Button || look.kind == PlaceholderKind::Icon);
    TextStyle style;
    style.color = faded(Placeholder::kText);
    // The copy keeps opacity and grey, so the label fades with the rest; only the transform is
    // replaced, and this context's own is left alone.
    DrawContext pixels(*this);
    pixels.toCanvas_ = AffineTransform{1, 0, 0, -1, 0, 0};
    // The same rectangle serves as box and crop, so a label that is too long is cut at the
    // padding.
    pixels.textIn(label, font, style, inner, &inner);
}

// --- Shapes

void DrawContext::fillRect(const Rect& r, Color4B color) {
    if (!(r.size.width > 0 && r.size.height > 0)) return;
    const Vec2 corners[4] = {
        {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    const Vec2 uv[4] = {};
    quad(nullptr, corners, uv, effect(color));
}

void DrawContext::drawTriangles(const Picture* p, std::span<const TexturedVertex> vertices, Blend blend) {
    // Leftover vertices that do not complete a triangle are dropped: 8 vertices draw 2 triangles.
    const std::size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) return;
    std::vector<SDL_Vertex> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const TexturedVertex& v = vertices[i];
        // `at` is a fraction of the picture with y up, so (0, 1) is its top-left corner. Going
        // through textureCoordinate() keeps rotated frames right.
        const Vec2 uv =
            p ? textureCoordinate(*p, v.at.x * p->rect.size.width, (1 - v.at.y) * p->rect.size.height)
              : Vec2{};
        out.push_back(vertexAt(toCanvas_.apply(v.position), effect(v.color), uv));
    }
    painter_.triangles(p ? p->texture : nullptr, out.data(), static_cast<int>(count), blend == Blend::Add);
}

// --- Text

void DrawContext::drawText(const TextLayoutResult& layout, const Font& font, const TextStyle& style,
                           Size contentSize, const Rect* crop) {
    textIn(layout, font, style, {{0, 0}, contentSize}, crop);
}

// Draws `source` (texture pixels) over `box` (node space), cut to `crop` when there is one. The
// colour is used as it comes, so callers apply effect() first.
void DrawContext::croppedQuad(SDL_Texture* texture, Size textureSize, const Rect& source, const Rect& box,
                              Color4B color, const Rect* crop) {
    if (!(box.size.width > 0 && box.size.height > 0)) return;
    Rect dst = box;
    Rect src = source;
    if (crop) {
        const double x0 = std::max(dst.minX(), crop->minX()), x1 = std::min(dst.maxX(), crop->maxX());
        const double y0 = std::max(dst.minY(), crop->minY()), y1 = std::min(dst.maxY(), crop->maxY());
        if (!(x1 > x0 && y1 > y0)) return;
        // Texture pixels per unit of the box, so that the source is cut in proportion. With a box
        // from 0 to 100, a crop ending at 80 and a source 50 rows high, ky is 0.5 and the source
        // starts (100 - 80) * 0.5 = 10 rows down.
        const double kx = source.size.width / box.size.width, ky = source.size.height / box.size.height;
        // Source rows run down from the top while the node's y runs up.
        src = {{source.origin.x + (x0 - box.minX()) * kx, source.origin.y + (box.maxY() - y1) * ky},
               {(x1 - x0) * kx, (y1 - y0) * ky}};
        dst = {{x0, y0}, {x1 - x0, y1 - y0}};
    }
    const double u0 = src.minX() / textureSize.width, u1 = src.maxX() / textureSize.width;
    const double v0 = src.minY() / textureSize.height, v1 = src.maxY() / textureSize.height;
    const Vec2 corners[4] = {{dst.minX(), dst.minY()},
                             {dst.maxX(), dst.minY()},
                             {dst.maxX(), dst.maxY()},
                             {dst.minX(), dst.maxY()}};
    const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    quad(texture, corners, uv, color);
}

void DrawContext::textIn(const TextLayoutResult& layout, const Font& font, const TextStyle& style,
                         const Rect& box, const Rect* crop) {
    const Vec2 shadow = style.shadow ? style.shadowOffset : Vec2{};
    if (const auto* tt = dynamic_cast<const FontTrueType*>(&font)) {
        // Outlines are whole pixels wide: 0.4 rounds to no outline, and a negative width counts as
        // none.
        const int outline = std::max(0, static_cast<int>(std::lround(lengthOrZero(style.outlineWidth))));
        for (const TextLine& line : layout.lines) {
            // Line positions are measured down from the top of the box, here turned into y up.
            const double left = box.minX() + line.x, top = box.maxY() - line.top;
            // The line's image is requested in its colour without alpha, and the alpha goes into
            // the quad's white tint. A fading text can thus keep asking for the same image.
            auto draw = [&](int rim, double x, double y, Color4B colour) {
                colour = effect(colour);
                const TextLineImage* image = painter_.lines().line(
                    *tt, line.text, rim, {colour.r, colour.g, colour.b}, painter_.frame());
                if (!image) return;
                const Size size{double(image->width), double(image->height)};
                croppedQuad(image->texture, size, {{0, 0}, size}, {{x, y - size.height}, size},
                            {255, 255, 255, colour.a}, crop);
            };
            // Back to front: shadow, outline, then the text itself. An outlined image reaches out
            // by its rim, so it starts that much further left and higher: with a rim of 2, text at
            // 10 has its outline image at 8, and the letters coincide.
            if (style.shadow)
                draw(outline, left - outline + shadow.x, top + outline + shadow.y, style.shadowColor);
            if (outline > 0) draw(outline, left - outline, top + outline, style.outlineColor);
            draw(0, left, top, style.color);
        }
        return;
    }
    const auto* bitmap = dynamic_cast<const BitmapFont*>(&font);
    // A font of neither kind draws nothing.
    if (!bitmap) return;
    for (const TextLine& line : layout.lines) {
        const double left = box.minX() + line.x, top = box.maxY() - line.top;
        for (const BitmapGlyphPlacement& g : bitmap->place(line.text)) {
            // Characters without a glyph, or with one that has no pixels, are passed over; their
            // neighbours were already placed by place().
            if (!g.glyph || g.glyph->width <= 0 || g.glyph->height <= 0) continue;
            auto page = bitmap->pages().find(g.glyph->page);
            if (page == bitmap->pages().end()) continue;
            // The empty mask keeps the node's mask off the font's pages, though grey still applies
            // to them.
            const DecodedPicture* decoded =
                painter_.pictures().get(TextureCache::instance().addImage(page->second), grey_, {});
            if (!decoded) continue;
            const Size textureSize{double(decoded->width), double(decoded->height)};
            const Rect source{{double(g.glyph->x), double(g.glyph->y)},
                              {double(g.glyph->width), double(g.glyph->height)}};
            // g.y runs down from the line's top, so the bottom edge is top - g.y - height: 100 - 5
            // - 20 = 75. Glyphs keep their size in texture pixels, one to a node unit.
            const Rect at{{left + g.x, top - g.y - g.glyph->height}, source.size};
            if (style.shadow)
                croppedQuad(decoded->texture, textureSize, source,
                            {{at.minX() + shadow.x, at.minY() + shadow.y}, at.size},
                            effect(style.shadowColor), crop);
            croppedQuad(decoded->texture, textureSize, source, at, effect(style.color), crop);
        }
    }
}

}  // namespace engine
