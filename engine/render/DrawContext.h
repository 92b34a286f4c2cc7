#pragma once
// What a node kind's drawer draws with: the node's place on the canvas, its displayed colour and
// opacity, and drawing operations in the node's own space (its content box is (0, 0) to its content
// size, y up). The node's grey and alpha-mask effects are applied by every operation, so a drawer does
// not look at them.
//
// A drawer draws the node's own content only; the renderer draws the children. Content a kind keeps in
// nodes outside the tree (a widget's pictures and texts) is drawn with drawPart().

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/render/ChildClip.h"
#include "engine/render/Placeholder.h"

struct SDL_Texture;

namespace engine {

class Font;
class Node;
class Painter;
struct SpriteFrame;
struct Texture;
struct TextLayoutResult;

// A decoded picture ready to draw: the whole of a picture file, or a sprite frame's part of its sheet.
struct Picture {
    SDL_Texture* texture = nullptr;
    Size textureSize;
    // The picture's pixels in the texture: the top-left corner, and the picture's upright size. A rotated
    // picture is stored turned a quarter clockwise, so it covers its height by its width there.
    Rect rect;
    bool rotated = false;
    // A trimmed picture: where the kept pixels' centre sits from the untrimmed picture's centre (y up),
    // and the untrimmed size.
    Vec2 offset;
    Size originalSize;
};

struct TextStyle {
    Color4B color;
    // The same outline width and shadow offset as the text was laid out with.
    float outlineWidth = 0;
    Color4B outlineColor{0, 0, 0, 255};
    bool shadow = false;
    // In the node's space, y up: (3, -3) falls to the right and below. The shadow is drawn sharp.
    Vec2 shadowOffset;
    Color4B shadowColor{0, 0, 0, 255};
};

struct TexturedVertex {
    // In the node's space.
    Vec2 position;
    // Where in the picture: fractions of its upright rectangle from its lower-left corner, y up.
    Vec2 at;
    Color4B color;
};

// How a part's missing picture is drawn when the node it is drawn for decides: a button's picture is a
// button's, and under a title it goes without its name.
struct PartPlaceholder {
    PlaceholderKind kind = PlaceholderKind::Picture;
    bool named = true;
};

// What a part takes from the node it is drawn for, on top of its own: the colour and opacity multiply
// its own, the grey effect adds to its own, the mask stands in for a mask of its own, and the placeholder
// look, when given, for the part's own.
struct InheritedLook {
    Color3B color{255, 255, 255};
    std::uint8_t opacity = 255;
    bool grey = false;
    std::string mask;
    std::optional<PartPlaceholder> placeholder;
};

class DrawContext;

// Draws a node outside the tree, and the nodes below it, for a drawer: the renderer's tree walk.
class PartWalker {
  public:
    virtual void drawPart(const Node& part, const DrawContext& owner, const ChildClip& clip) = 0;

  protected:
    ~PartWalker() = default;
};

class DrawContext {
  public:
    DrawContext(Painter& painter, const Node& node, const AffineTransform& toCanvas,
                const InheritedLook* inherited = nullptr, PartWalker* parts = nullptr);

    const Node& node() const { return node_; }
    // From the node's space to canvas pixels (y down from the canvas's top-left corner).
    const AffineTransform& toCanvas() const { return toCanvas_; }
    Color3B color() const { return color_; }
    std::uint8_t opacity() const { return opacity_; }
    // The node's displayed colour with its displayed opacity: what a picture is tinted with.
    Color4B tint() const { return {color_.r, color_.g, color_.b, opacity_}; }
    // `c` tinted by the node's displayed colour and opacity.
    Color4B modulate(Color4B c) const;
    // `c` at the node's displayed opacity, its colour kept.
    Color4B faded(Color4B c) const;
    bool grey() const { return grey_; }
    // The mask picture the node's pictures take their alpha from; empty for none.
    const std::string& mask() const { return mask_; }
    // What the node passes on to its parts.
    InheritedLook look() const { return {color_, opacity_, grey_, mask_, partPlaceholder_}; }
    // The parts drawn from now on show a missing picture as this.
    void setPartPlaceholder(PartPlaceholder placeholder) { partPlaceholder_ = placeholder; }

    // --- Parts: `part` (a node outside the tree, with its children) drawn in the node's space as if it
    // were a child, taking the node's look (see InheritedLook), cut by `clip` when there is one.
    void drawPart(const Node& part, const ChildClip& clip = {});

    // --- Pictures. Nothing when the picture's file is missing or cannot be decoded: the drawer then
    // draws a placeholder.
    std::optional<Picture> picture(const SpriteFrame& frame);
    std::optional<Picture> picture(const std::shared_ptr<Texture>& texture);
    // The cached sprite frame of that name, else the picture file of that path.
    std::optional<Picture> picture(const std::string& name);

    // How drawn colours meet those under them: laid over them by their alpha, or added to them (glows).
    enum class Blend { Over, Add };

    // The untrimmed picture stretched over `box`; a trimmed picture's kept pixels land where they were.
    void drawPicture(const Picture& picture, const Rect& box, Color4B tint, Blend blend = Blend::Over);
    // The picture over `box` in nine parts: the corners keep their size, the edges stretch along their
    // length, the centre both ways. `capInsets` is the centre part, in the upright picture's pixels from
    // its top-left corner; an empty size along an axis means the middle third. When `box` is smaller
    // than the corners, they shrink in proportion. A trimmed picture is sliced as it was kept.
    void drawNineSlice(const Picture& picture, const Rect& capInsets, const Rect& box, Color4B tint);
    // A framed box with the picture's short name, for a picture that is not there, in the colours of
    // `kind` (see Placeholder), at the node's opacity. A part draws it as its owner decided, when the
    // owner did.
    void drawPlaceholder(const Rect& box, std::string_view pictureName, PlaceholderKind kind);

    // --- Shapes
    void fillRect(const Rect& rect, Color4B color);
    // Triangles of three vertices each; with a picture they show it, coloured by the vertices (a colour
    // between them where they differ).
    void drawTriangles(const Picture* picture, std::span<const TexturedVertex> vertices,
                       Blend blend = Blend::Over);

    // --- Text: the lines of a layout made with `font`, in a content box of `contentSize` (the layout's
    // coordinates run from its top-left corner, y down). With `crop`, only what falls inside it shows.
    void drawText(const TextLayoutResult& layout, const Font& font, const TextStyle& style, Size contentSize,
                  const Rect* crop = nullptr);

  private:
    Color4B effect(Color4B c) const;
    void quad(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color4B color);
    // `source` (texture pixels) drawn over `box`, both cut to `crop` when there is one.
    void croppedQuad(SDL_Texture* texture, Size textureSize, const Rect& source, const Rect& box,
                     Color4B color, const Rect* crop);
    // Text whose layout's content box is `box`.
    void textIn(const TextLayoutResult& layout, const Font& font, const TextStyle& style, const Rect& box,
                const Rect* crop);

    Painter& painter_;
    const Node& node_;
    AffineTransform toCanvas_;
    PartWalker* parts_;
    Color3B color_;
    std::uint8_t opacity_;
    bool grey_;
    std::string mask_;
    std::optional<PartPlaceholder> ownPlaceholder_;
    std::optional<PartPlaceholder> partPlaceholder_;
};

}  // namespace engine
