#pragma once
// A node of text: UTF-8 with "\n" breaks, in a font (a TrueType file, a ".fnt" bitmap font, or the system
// font for a name that is no file) at a point size, in a text colour, with an optional drop shadow and
// outline. Without a box the label is as large as its text (and the room its shadow and outline take);
// with a box (dimensions) it keeps that size, the text wraps at the box's width and is aligned in it.
//
// The text is measured through the font cache with the font's real metrics, so a label has the same size
// headless and on screen. Every change lays the text out again at once: callers read the size right after.
//
// Drawing: each line of layout() in textColor(), tinted by the displayed colour, at the displayed opacity
// times the text colour's alpha; the shadow and outline under it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/media/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;

// A drop shadow; the offset in node coordinates, y up: (3, -3) falls to the right and below.
struct LabelShadow {
    Color4B color{0, 0, 0, 255};
    Vec2 offset{2, -2};
    int blur = 0;
};

class Label : public Node {
  public:
    // With `shadow`, the label is made with it and laid out once.
    static std::shared_ptr<Label> create(const std::string& text = "", const std::string& fontName = "",
                                         int fontSize = kDefaultFontSize, Size dimensions = {},
                                         TextAlignH alignH = TextAlignH::Left,
                                         TextAlignV alignV = TextAlignV::Top,
                                         std::optional<LabelShadow> shadow = std::nullopt);
    static constexpr int kDefaultFontSize = 20;

    Label();

    std::string kind() const override { return "Label"; }
    std::string describe() const override;

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& fontName() const { return fontName_; }
    // Sizes below 1 count as 1.
    void setFontSize(int size);
    int fontSize() const { return fontSize_; }
    // How many times setFontSize was called, with a new size or the same: lets code that changes the size
    // for its own ends (fitting a text to its box) tell a size set since by other code.
    std::uint64_t fontSizeSets() const { return fontSizeSets_; }
    // A box of 0 x 0 sizes the label by its text; a width alone wraps and takes the text's height.
    void setDimensions(Size box);
    Size dimensions() const { return box_; }
    void setHorizontalAlignment(TextAlignH align);
    TextAlignH horizontalAlignment() const { return alignH_; }
    void setVerticalAlignment(TextAlignV align);
    TextAlignV verticalAlignment() const { return alignV_; }
    // With true a wrapped line may end inside a word, between any two characters.
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    bool lineBreakWithoutSpace() const { return breakAnywhere_; }

    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B textColor() const { return textColor_; }

    // An offset in node coordinates, y up: (3, -3) falls to the right and below.
    void enableShadow(Color4B color = {0, 0, 0, 255}, Vec2 offset = {2, -2}, int blur = 0);
    void disableShadow();
    bool isShadowEnabled() const { return shadow_; }
    Color4B shadowColor() const { return shadowColor_; }
    Vec2 shadowOffset() const { return shadowOffset_; }
    int shadowBlur() const { return shadowBlur_; }

    void enableOutline(Color4B color, int width);
    void disableOutline();
    int outlineWidth() const { return outlineWidth_; }
    Color4B outlineColor() const { return outlineColor_; }

    // A label's size is its text's or its box's; the size given here is not kept.
    void setContentSize(Size size) override;

    // The laid-out lines, from the top-left corner of the content, y down.
    const TextLayoutResult& layout() const { return layout_; }
    // The font the text is set in (the system font when the named one cannot be read).
    const Font& font() const;

  private:
    void relayout();

    std::string text_;
    std::string fontName_;
    int fontSize_ = kDefaultFontSize;
    std::uint64_t fontSizeSets_ = 0;
    // The font last found for the name and size, while the font cache's generation is the same.
    mutable const Font* font_ = nullptr;
    mutable std::uint64_t fontGeneration_ = 0;
    Size box_;
    TextAlignH alignH_ = TextAlignH::Left;
    TextAlignV alignV_ = TextAlignV::Top;
    bool breakAnywhere_ = false;
    Color4B textColor_{255, 255, 255, 255};
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Vec2 shadowOffset_;
    int shadowBlur_ = 0;
    int outlineWidth_ = 0;
    Color4B outlineColor_{0, 0, 0, 255};
    TextLayoutResult layout_;
};

}  // namespace engine
