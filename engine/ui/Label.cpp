#include "engine/ui/Label.h"

#include "engine/media/FontCache.h"
#include "engine/scene/DumpText.h"

namespace engine {

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontName, int fontSize,
                                     Size dimensions, TextAlignH alignH, TextAlignV alignV,
                                     std::optional<LabelShadow> shadow) {
    auto label = std::make_shared<Label>();
    label->text_ = text;
    label->fontName_ = fontName;
    label->fontSize_ = fontSize < 1 ? 1 : fontSize;
    label->box_ = dimensions;
    label->alignH_ = alignH;
    label->alignV_ = alignV;
    if (shadow) {
        label->shadow_ = true;
        label->shadowColor_ = shadow->color;
        label->shadowOffset_ = shadow->offset;
        label->shadowBlur_ = shadow->blur < 0 ? 0 : shadow->blur;
    }
    label->relayout();
    return label;
}

// Empty text measures nothing, so a new label needs no layout yet.
Label::Label() {
    setAnchorPoint({0.5, 0.5});
}

std::string Label::describe() const {
    return Node::describe() + " text=" + dumpQuoted(text_);
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    font_ = nullptr;
    relayout();
}

void Label::setFontSize(int size) {
    ++fontSizeSets_;
    size = size < 1 ? 1 : size;
    if (size == fontSize_) return;
    fontSize_ = size;
    font_ = nullptr;
    relayout();
}

void Label::setDimensions(Size box) {
    box_ = box;
    relayout();
}

void Label::setHorizontalAlignment(TextAlignH align) {
    alignH_ = align;
    relayout();
}

void Label::setVerticalAlignment(TextAlignV align) {
    alignV_ = align;
    relayout();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    if (breakWithoutSpace == breakAnywhere_) return;
    breakAnywhere_ = breakWithoutSpace;
    relayout();
}

void Label::enableShadow(Color4B color, Vec2 offset, int blur) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = blur < 0 ? 0 : blur;
    relayout();
}

void Label::disableShadow() {
    if (!shadow_) return;
    shadow_ = false;
    relayout();
}

void Label::enableOutline(Color4B color, int width) {
    outlineColor_ = color;
    outlineWidth_ = width < 0 ? 0 : width;
    relayout();
}

void Label::disableOutline() {
    if (outlineWidth_ == 0) return;
    outlineWidth_ = 0;
    relayout();
}

void Label::setContentSize(Size) {}

const Font& Label::font() const {
    FontCache& fonts = FontCache::instance();
    if (!font_ || fontGeneration_ != fonts.generation()) {
        font_ = &fonts.font(fontName_, fontSize_);
        fontGeneration_ = fonts.generation();
    }
    return *font_;
}

void Label::relayout() {
    TextLayoutOptions options;
    options.boxWidth = static_cast<float>(box_.width);
    options.boxHeight = static_cast<float>(box_.height);
    options.alignH = alignH_;
    options.alignV = alignV_;
    options.breakAnywhere = breakAnywhere_;
    options.outlineWidth = static_cast<float>(outlineWidth_);
    if (shadow_) {
        options.shadowX = static_cast<float>(shadowOffset_.x);
        options.shadowY = static_cast<float>(shadowOffset_.y);
    }
    layout_ = TextLayout::layout(text_, font(), options);
    Node::setContentSize({layout_.width, layout_.height});
}

}  // namespace engine
