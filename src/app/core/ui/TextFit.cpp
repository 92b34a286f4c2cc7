#include "app/core/ui/TextFit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace TextFit {
namespace {

// The room a title leaves on each side of its button.
constexpr double kTitleMargin = 3;
// What a node's last fit left: the size it fitted from, and its label's count of font-size sets then. A
// count that moved on since means a size set by the code, which is the one to fit from.
struct LastFit {
    int design = 0;
    std::uint64_t sets = 0;
};
constexpr const char* kLastFit = "textFit";

// The size `label`'s texts are fitted from; `node` (the label or its button) keeps the last fit.
int designSize(const engine::Node& node, const engine::Label& label) {
    const auto* last = node.userFieldAs<LastFit>(kLastFit);
    return last && last->sets == label.fontSizeSets() ? last->design : label.fontSize();
}

void fitted(engine::Node& node, const engine::Label& label, int design) {
    node.setUserField(kLastFit, LastFit{design, label.fontSizeSets()});
}

void fitTitle(engine::Button& button, int design) {
    if (button.titleLabel().fontSize() != design) button.setTitleFontSize(design);
    // A button without a picture of its own that adapts its size takes its title's: only others shrink it.
    if (!button.isIgnoreContentAdaptWithSize() ||
        !button.picture(engine::Button::Look::Normal).pictureName().empty()) {
        const double room = button.contentSize().width - 2 * kTitleMargin;
        for (int size = design; size > kLeastFontSize && button.titleWidth() > room;)
            button.setTitleFontSize(--size);
    }
    fitted(button, button.titleLabel(), design);
}

bool overflows(const engine::Label& label, double width) {
    const engine::Size box = label.dimensions();
    if (box.width <= 0) return width > 0 && label.contentSize().width > width;
    const auto& layout = label.layout();
    return layout.textWidth > box.width || (box.height > 0 && layout.textHeight > box.height);
}

}  // namespace

void setTitle(engine::Button& button, const std::string& text) {
    const int design = designSize(button, button.titleLabel());
    button.setTitleText(text);
    fitTitle(button, design);
}

void setText(engine::Label& label, const std::string& text, double width) {
    const int design = designSize(label, label);
    if (label.fontSize() != design) label.setFontSize(design);
    label.setString(text);
    for (int size = design; size > kLeastFontSize && overflows(label, width);)
        label.setFontSize(--size);
    fitted(label, label, design);
}

double roomInParent(const engine::Node& node) {
    if (!node.parent()) return 0;
    const double x = node.position().x;
    const double anchor = node.anchorPoint().x;
    double room = std::numeric_limits<double>::infinity();
    if (anchor < 1) room = (node.parent()->contentSize().width - x) / (1 - anchor);
    if (anchor > 0) room = std::min(room, x / anchor);
    return std::max(room, 0.0);
}

void setDesignSize(engine::Button& button, int size) {
    fitTitle(button, size);
}

}  // namespace TextFit
