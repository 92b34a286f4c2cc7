#pragma once
// The toolkit's rich-text widget: text elements, each a run of text with its own colour and opacity, laid
// out one after another in rows. A rich text is set in one font: the one named by its first text element
// (the system font at the default size when it has none). Without a size of its own it is as wide as its
// longest row; with one, its rows wrap at its width.
//
// Elements are laid out when formatText() is called, and whenever the layout or the rendered size is read
// after a change.
//
// Drawing: each piece of layout() at its place (from the top-left corner of the content, y down), in its
// element's colour and opacity, in font().

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/RichTextRuns.h"
#include "engine/ui/Widget.h"

namespace engine {

class Font;

struct RichElementText {
    int tag = 0;
    Color3B color;
    std::uint8_t opacity = 255;
    std::string text;
    std::string fontName;
    int fontSize = 20;
};

class RichText : public Widget {
  public:
    static std::shared_ptr<RichText> create() { return std::make_shared<RichText>(); }
    RichText();

    std::string kind() const override { return "RichText"; }
    std::string describe() const override;

    void pushBackElement(RichElementText element);
    // An index past the end appends.
    void insertElement(RichElementText element, std::size_t index);
    // An index past the end removes nothing.
    void removeElement(std::size_t index);
    const std::vector<RichElementText>& elements() const { return elements_; }

    void setVerticalSpace(double space);

    void formatText();
    // The size the laid-out text takes.
    Size renderedSize();
    const RichTextLayout& layout();
    const Font& font() const;
    // The element a piece of the layout belongs to.
    const RichElementText& elementOf(const RichTextPiece& piece) const { return elements_.at(piece.run); }

  protected:
    Size contentNaturalSize() const override { return rendered_; }
    void onSizeChanged() override;

  private:
    void markDirty() { dirty_ = true; }

    std::vector<RichElementText> elements_;
    double verticalSpace_ = 0;
    RichTextLayout layout_;
    Size rendered_;
    bool dirty_ = true;
    bool formatting_ = false;
    double wrapWidth_ = 0;
};

}  // namespace engine
