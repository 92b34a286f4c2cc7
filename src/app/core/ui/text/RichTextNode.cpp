/*
 * Shows marked text as a node full of labels, and converts existing labels into such nodes. The
 * constructor and setRichText both end in relayout, which splits the text into runs, lays them out
 * in blocks, sets the size, and then builds an icon or label for each part. Measuring comes first
 * because children are placed from the bottom edge and need the total height. The label
 * conversions copy a label's look into a Style, put the new node in its place and leave a weak
 * link on the label, which labelRich reads.
 */
#include "app/core/ui/text/RichTextNode.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "engine/core/Log.h"
#include "engine/media/FontCache.h"
#include "engine/scene/DumpText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichText.h"

namespace {

using engine::RichTextRun;

constexpr const char* kRichField = "rich";
// Between an icon and its paragraph's text.
constexpr float kIconGap = 4;

// The runs split at their line breaks: one list of runs for each paragraph.
std::vector<std::vector<RichTextRun>> paragraphsOf(const std::vector<RichTextRun>& runs) {
    // Starts with one paragraph, so an empty text still gives one empty paragraph.
    std::vector<std::vector<RichTextRun>> paragraphs(1);
    for (const auto& run : runs) {
        std::size_t begin = 0;
        for (std::size_t brk = run.text.find('\n'); brk != std::string::npos;
             begin = brk + 1, brk = run.text.find('\n', begin)) {
            // Each part keeps its run's colour. "a\n\nb" gives three paragraphs, the middle one
            // empty, and a break at the end leaves an empty last paragraph.
            if (brk > begin) paragraphs.back().push_back({run.text.substr(begin, brk - begin), run.color});
            paragraphs.emplace_back();
        }
        if (begin < run.text.size()) paragraphs.back().push_back({run.text.substr(begin), run.color});
    }
    return paragraphs;
}

// One laid-out block of rows, `top` pixels below the node's top edge, and whether it starts with the icon.
struct Block {
    engine::RichTextLayout layout;
    float top = 0;
    float height = 0;
    // False for an empty paragraph, which keeps its row but gets no bullet, and for a text laid
    // out without an icon.
    bool icon = false;
};

std::shared_ptr<RichTextNode> convertLabel(engine::Label* label, RichMarkup markup,
                                           std::optional<engine::Color3B> color,
                                           std::optional<int> fontSize) {
    if (!label) return nullptr;
    const engine::Color4B text = label->textColor();
    RichTextNode::Style style;
    style.fontName = label->fontName();
    style.fontSize = fontSize.value_or(label->fontSize());
    // The label's alpha is dropped here; relayout draws the pieces with alpha 255, and the label's
    // opacity is copied to the node separately.
    style.color = color.value_or(engine::Color3B{text.r, text.g, text.b});
    style.align = label->horizontalAlignment();
    style.markup = markup;
    style.outlineWidth = label->outlineWidth();
    style.outlineColor = label->outlineColor();
    style.shadow = label->isShadowEnabled();
    style.shadowColor = label->shadowColor();
    style.shadowOffset = label->shadowOffset();
    style.shadowBlur = label->shadowBlur();

    auto previous = labelRich(*label);
    // A converted label is hidden by the first conversion, so on a second call the visibility has
    // to come from the node that replaced it.
    const bool visible = previous ? previous->isVisible() : label->isVisible();
    if (previous) previous->removeFromParent();

    auto rich = RichTextNode::create(label->dimensions().width, label->string(), std::move(style));
    rich->setAnchorPoint(label->anchorPoint());
    rich->setPosition(label->position());
    rich->setScaleX(label->scaleX());
    rich->setScaleY(label->scaleY());
    rich->setOpacity(label->opacity());
    rich->setVisible(visible);
    if (engine::Node* parent = label->parent()) parent->addChild(rich, label->localZOrder());
    label->setVisible(false);
    // A weak pointer, so the label does not keep the node alive: its parent or the caller must
    // hold it.
    label->setUserField(kRichField, std::weak_ptr<RichTextNode>(rich));
    return rich;
}

}  // namespace

std::shared_ptr<RichTextNode> RichTextNode::create(engine::Size size, const std::string& text,
                                                   const std::string& icon, int fontSize, double spacing,
                                                   std::optional<engine::Color3B> color,
                                                   const std::string& fontName) {
    Style style;
    style.fontName = fontName.empty() ? getFont() : fontName;
    style.fontSize = fontSize;
    style.spacing = spacing;
    style.color = color.value_or(engine::Color3B{255, 255, 255});
    style.icon = icon;
    return create(size.width, text, std::move(style));
}

std::shared_ptr<RichTextNode> RichTextNode::create(double wrapWidth, const std::string& text, Style style) {
    return std::make_shared<RichTextNode>(wrapWidth, text, std::move(style));
}

RichTextNode::RichTextNode(double wrapWidth, std::string text, Style style)
    : wrapWidth_(std::max(0.0, wrapWidth)), text_(std::move(text)), style_(std::move(style)) {
    // Fading the node fades its text.
    setCascadeOpacityEnabled(true);
    relayout();
}

std::string RichTextNode::describe() const {
    return Widget::describe() + " text=" + engine::dumpQuoted(text_);
}

// A colour given here is stored in the style, so later calls without one keep using it.
void RichTextNode::setRichText(const std::string& text, std::optional<engine::Color3B> color) {
    text_ = text;
    if (color) style_.color = *color;
    relayout();
}

// Rebuilds everything from text_, style_ and wrapWidth_. All children are removed first, including
// any that a caller added to this node.
void RichTextNode::relayout() {
    removeAllChildren();
    runs_ = splitRichText(text_, style_.markup);
    const engine::Font& font = engine::FontCache::instance().font(style_.fontName, style_.fontSize);
    const auto lineHeight = static_cast<float>(font.lineHeight());
    const auto spacing = static_cast<float>(style_.spacing);
    const auto width = static_cast<float>(wrapWidth_);

    const bool withIcon = !style_.icon.empty();
    // The icon is fitted into a square one row high, so with a row of 26 the text starts at 30.
    const float indent = withIcon ? lineHeight + kIconGap : 0;
    engine::RichTextOptions options;
    // With width 200 and indent 30 the rows get 170. The floor of 1 matters when the indent uses
    // up the width, because 0 would turn wrapping off.
    options.width = width > 0 ? std::max(1.0f, width - indent) : 0;
    options.lineSpacing = spacing;
    options.align = style_.align;

    std::vector<Block> blocks;
    // With an icon each paragraph is laid out on its own, so that its top is known and the icon
    // can be set beside its first row.
    if (withIcon) {
        float top = 0;
        for (const auto& paragraph : paragraphsOf(runs_)) {
            Block block{engine::RichTextRuns::layout(paragraph, font, options), top, 0, !paragraph.empty()};
            // An empty line keeps its row.
            block.height = block.layout.rows.empty() ? lineHeight : block.layout.height;
            // Paragraphs of height 26 with spacing 4 start at 0, 30 and 60.
            top += block.height + spacing;
            blocks.push_back(std::move(block));
        }
    } else {
        auto layout = engine::RichTextRuns::layout(runs_, font, options);
        const float blockHeight = layout.height;
        blocks.push_back({std::move(layout), 0, blockHeight, false});
    }

    float height = 0;
    float widest = 0;
    for (const auto& block : blocks) {
        // Taken from the block's bottom rather than the running top, so spacing after the last
        // block is not counted: two blocks of 26 with spacing 4 make 56.
        height = std::max(height, block.top + block.height);
        widest = std::max(widest, block.layout.width);
    }
    pHeight_ = height;
    setContentSize({width > 0 ? width : widest + indent, height});

    // A label's text sits inside the room its outline and shadow take on the left and top.
    const float outline = static_cast<float>(std::max(0, style_.outlineWidth));
    // The offset is negated because a shadow falling to the left has a negative x, and only that
    // side moves the text inside its label. The default offset of 2, -2 passes -2 both here and
    // for the top.
    const float left =
        outline + (style_.shadow ? engine::lengthOrZero(-static_cast<float>(style_.shadowOffset.x)) : 0);
    const float up =
        outline + (style_.shadow ? engine::lengthOrZero(static_cast<float>(style_.shadowOffset.y)) : 0);
    // Looked up once and used for every paragraph's icon.
    const auto iconPicture =
        withIcon ? AssetModule::current().spritePicture(style_.icon) : AssetModule::Picture{};
    for (const auto& block : blocks) {
        if (block.icon) {
            auto icon = std::make_shared<engine::Sprite>();
            showAssetPicture(*icon, iconPicture);
            const engine::Size size = icon->contentSize();
            const double longest = std::max(size.width, size.height);
            // The longer side is scaled to the row height and the proportions are kept: a 52 by 40
            // picture in a row of 26 is scaled by 0.5. The test avoids dividing by zero for a
            // picture without a size.
            if (longest > 0) icon->setScale(lineHeight / longest);
            icon->setPosition(lineHeight / 2, height - block.top - lineHeight / 2);
            addChild(std::move(icon));
        }
        for (const auto& row : block.layout.rows) {
            for (const auto& piece : row.pieces) {
                const engine::Color3B color =
                    piece.color ? engine::Color3B{piece.color->r, piece.color->g, piece.color->b}
                                : style_.color;
                auto label = engine::Label::create(piece.text, style_.fontName, style_.fontSize);
                label->setTextColor({color.r, color.g, color.b, 255});
                if (style_.outlineWidth > 0) label->enableOutline(style_.outlineColor, style_.outlineWidth);
                if (style_.shadow)
                    label->enableShadow(style_.shadowColor, style_.shadowOffset, style_.shadowBlur);
                label->setAnchorPoint({0, 1});
                // Layout offsets run down from the top while node positions run up from the
                // bottom: with height 56, a block at 30 and its first row at 0, the label's top is
                // at 26. Taking off left and adding up puts the letters themselves there, not the
                // edge of their outline or shadow.
                label->setPosition(indent + piece.x - left, height - block.top - row.top + up);
                addChild(std::move(label));
            }
        }
    }
}

void RichTextNode::addToListView(engine::ListView& list) {
    // Empty when no shared pointer owns the node, in which case the panel could not take it as a
    // child.
    auto self = std::static_pointer_cast<RichTextNode>(weak_from_this().lock());
    if (!self || parent()) {
        engine::log("RichTextNode: a node that is already placed cannot be added to a list");
        return;
    }
    auto panel = engine::Panel::create(contentSize());
    // Fills the panel whatever the anchor: a 200 by 56 node anchored at its centre goes to 100,
    // 28.
    setPosition(anchorPointInPoints());
    panel->addChild(self);
    list.pushBackCustomItem(std::move(panel));
}

void RichTextNode::addRichTextAllString(engine::RichText& widget, const std::string& text) {
    const std::string font = getFont();
    for (auto& run : parseString(text)) {
        engine::RichElementText element;
        // A plain run leaves the element's own default colour in place.
        if (run.color) element.color = {run.color->r, run.color->g, run.color->b};
        element.text = std::move(run.text);
        element.fontName = font;
        element.fontSize = kDefaultFontSize;
        widget.pushBackElement(std::move(element));
    }
}

std::vector<RichTextRun> RichTextNode::parseString(const std::string& text) {
    return splitRichText(text, RichMarkup::ColorTag);
}

std::shared_ptr<RichTextNode> changeLabel2Rich(engine::Label* label, std::optional<int> fontSize) {
    return convertLabel(label, RichMarkup::ColorTag, std::nullopt, fontSize);
}

std::shared_ptr<RichTextNode> changeLabel2UiRich(engine::Label* label, std::optional<engine::Color3B> color,
                                                 std::optional<int> fontSize) {
    return convertLabel(label, RichMarkup::Value, color, fontSize);
}

std::shared_ptr<RichTextNode> labelRich(const engine::Label& label) {
    const auto* rich = label.userFieldAs<std::weak_ptr<RichTextNode>>(kRichField);
    // Locking gives null once the node has been freed, so a stale link reads the same as no link.
    return rich ? rich->lock() : nullptr;
}
