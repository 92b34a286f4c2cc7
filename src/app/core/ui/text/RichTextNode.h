#pragma once
// Marked text on screen (see RichTextMarkup.h): a node that lays the runs out in rows within its wrap
// width, plain runs in its default colour and coloured runs in theirs, each piece drawn as a label. Its
// content size is the wrap width by the laid-out height (pHeight), so callers centre it, stack several by
// their heights, or hand it to a list. Without a wrap width (0) the rows do not wrap and the node is as
// wide as its widest row.
//
// With an icon (a picture name as createSprite takes it), every paragraph of the text starts with the
// icon, sized to a row, and its rows are indented past it: the bullets of a gift list.
//
// Text that players wrote must reach it through escapeRichText.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/text/RichTextMarkup.h"
#include "engine/media/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class ListView;
class RichText;
}  // namespace engine

class RichTextNode : public engine::Widget {
  public:
    static constexpr int kDefaultFontSize = 22;

    struct Style {
        std::string fontName;
        int fontSize = kDefaultFontSize;
        // Extra room between two rows.
        double spacing = 0;
        // Of the plain runs.
        engine::Color3B color;
        engine::TextAlignH align = engine::TextAlignH::Left;
        RichMarkup markup = RichMarkup::ColorTag;
        std::string icon;
        int outlineWidth = 0;
        engine::Color4B outlineColor{0, 0, 0, 255};
        bool shadow = false;
        engine::Color4B shadowColor{0, 0, 0, 255};
        engine::Vec2 shadowOffset{2, -2};
        int shadowBlur = 0;
    };

    // Colour-tag markup laid out within the size's width (its height is not used), plain runs in `color`
    // (white when none), in `fontName` (the edition's label font when empty).
    static std::shared_ptr<RichTextNode> create(engine::Size size, const std::string& text,
                                                const std::string& icon = "", int fontSize = kDefaultFontSize,
                                                double spacing = 0,
                                                std::optional<engine::Color3B> color = std::nullopt,
                                                const std::string& fontName = "");
    static std::shared_ptr<RichTextNode> create(double wrapWidth, const std::string& text, Style style);
    RichTextNode(double wrapWidth, std::string text, Style style);

    std::string kind() const override { return "RichTextNode"; }
    std::string describe() const override;

    // Replaces the text, and the plain runs' colour when one is given, and lays it out again within the
    // same width.
    void setRichText(const std::string& text, std::optional<engine::Color3B> color = std::nullopt);
    const std::string& text() const { return text_; }
    // The laid-out height.
    double pHeight() const { return pHeight_; }
    double wrapWidth() const { return wrapWidth_; }
    const Style& style() const { return style_; }
    // The runs of the current text.
    const std::vector<engine::RichTextRun>& runs() const { return runs_; }

    // Wraps the node in a panel of its size and appends the panel to the list as its last item. A node that
    // already has a parent stays where it is (with a log line).
    void addToListView(engine::ListView& list);

    // Appends the colour-tag runs of the text to the widget as text elements, in order; the caller lays the
    // widget out.
    static void addRichTextAllString(engine::RichText& widget, const std::string& text);
    // The colour-tag runs of the text, in text order; plain runs have no colour.
    static std::vector<engine::RichTextRun> parseString(const std::string& text);

  private:
    void relayout();

    double wrapWidth_;
    std::string text_;
    Style style_;
    std::vector<engine::RichTextRun> runs_;
    double pHeight_ = 0;
};

// The label's text (colour-tag markup, just set by the caller) shows in the label's place from now on: a
// RichTextNode in the same parent at the same position, anchor, scale and z-order, wrapping at the label's
// box width, in the label's font, size (or `fontSize`), colour, alignment, outline and shadow. The label
// itself is hidden. A label without a parent gets its node all the same, for the caller to place. The node is
// kept in the label's field "rich" (see labelRich); a second call replaces the node of the first, keeping its
// visibility.
std::shared_ptr<RichTextNode> changeLabel2Rich(engine::Label* label,
                                               std::optional<int> fontSize = std::nullopt);
// The same for value markup, plain runs in `color` (the label's own colour when none).
std::shared_ptr<RichTextNode> changeLabel2UiRich(engine::Label* label,
                                                 std::optional<engine::Color3B> color = std::nullopt,
                                                 std::optional<int> fontSize = std::nullopt);
// The node that shows the label's marked text; nothing before a conversion or after the node was freed.
std::shared_ptr<RichTextNode> labelRich(const engine::Label& label);
