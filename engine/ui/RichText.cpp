/*
 * Collects text elements and turns them into laid-out rows when the result is wanted. Edits only
 * set a dirty flag, and renderedSize() and layout() run formatText() first if it is set, so
 * several edits in a row cost one layout. formatText() then passes its size on to the widget
 * through updateSizeFromContent().
 */
#include "engine/ui/RichText.h"

#include "engine/media/FontCache.h"
#include "engine/scene/DumpText.h"

namespace engine {

RichText::RichText() {
    setAnchorPoint({0.5, 0.5});
    ignoreContentAdaptWithSize(true);
}

std::string RichText::describe() const {
    std::string text;
    for (const auto& element : elements_)
        text += element.text;
    return Widget::describe() + " text=" + dumpQuoted(text);
}

void RichText::pushBackElement(RichElementText element) {
    elements_.push_back(std::move(element));
    markDirty();
}

void RichText::insertElement(RichElementText element, std::size_t index) {
    index = std::min(index, elements_.size());
    elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(index), std::move(element));
    markDirty();
}

void RichText::removeElement(std::size_t index) {
    if (index >= elements_.size()) return;
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
    markDirty();
}

void RichText::setVerticalSpace(double space) {
    verticalSpace_ = space;
    markDirty();
}

const Font& RichText::font() const {
    if (elements_.empty()) return FontCache::instance().font("", 20);
    return FontCache::instance().font(elements_.front().fontName, elements_.front().fontSize);
}

void RichText::formatText() {
    std::vector<RichTextRun> runs;
    runs.reserve(elements_.size());
    for (const auto& element : elements_)
        runs.push_back({element.text, RichTextColor{element.color.r, element.color.g, element.color.b}});
    RichTextOptions options;
    // A width of 0 stands for rows that are not wrapped, which is also how the size below is
    // chosen.
    options.width = isIgnoreContentAdaptWithSize() ? 0 : static_cast<float>(customSize().width);
    options.lineSpacing = static_cast<float>(verticalSpace_);
    layout_ = RichTextRuns::layout(runs, font(), options);
    float widest = 0;
    for (const auto& row : layout_.rows)
        widest = std::max(widest, row.width);
    // With a wrap width the box keeps that width even if its rows are narrower: rows of 80 and 120
    // give 120 unwrapped, but 300 when wrapped at 300.
    rendered_ = {options.width > 0 ? options.width : widest, layout_.height};
    dirty_ = false;
    wrapWidth_ = options.width;
    // Keeps onSizeChanged() from marking this fresh layout dirty when the update resizes the
    // widget.
    formatting_ = true;
    updateSizeFromContent();
    formatting_ = false;
}

Size RichText::renderedSize() {
    if (dirty_) formatText();
    return rendered_;
}

const RichTextLayout& RichText::layout() {
    if (dirty_) formatText();
    return layout_;
}

void RichText::onSizeChanged() {
    // A new width wraps the rows anew.
    if (!formatting_ && !isIgnoreContentAdaptWithSize() && customSize().width != wrapWidth_) markDirty();
}

}  // namespace engine
