/*
 * Turns a percentage into the part of a bar picture that shows. The setters for percentage,
 * direction and nine-slicing store their value and call onSizeChanged() directly, since the
 * picture's layout can depend on them while the size stays the same. There a plain bar is fitted
 * whole and left to be cut to barRect(), while a nine-slice bar is resized to that rectangle.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JsonText.h"
#include "engine/ui/Panel.h"

namespace engine {

std::shared_ptr<LoadingBar> LoadingBar::create(const std::string& picture, TextureType type, double percent) {
    auto bar = std::make_shared<LoadingBar>();
    bar->loadTexture(picture, type);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar() : bar_(std::make_shared<NineSliceSprite>()) {
    setAnchorPoint({0.5, 0.5});
    ignoreContentAdaptWithSize(true);
}

std::string LoadingBar::describe() const {
    return Widget::describe() + " percent=" + numberText(percent_);
}

void LoadingBar::loadTexture(const std::string& picture, TextureType type) {
    if (picture.empty()) return;
    loadPicture(*bar_, picture, type);
    updateSizeFromContent();
}

void LoadingBar::setPercent(double percent) {
    // std::clamp would let a NaN through, so it is caught first; an infinity also becomes 0, not
    // 100.
    percent_ = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
    onSizeChanged();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    onSizeChanged();
}

void LoadingBar::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    // Only switching on touches this setting; switching off does not turn it back.
    if (enabled) ignoreContentAdaptWithSize(false);
    onSizeChanged();
}

Rect LoadingBar::barRect() const {
    const Size size = contentSize();
    const double width = size.width * percent_ / 100;
    // A bar 200 wide at 25 percent covers 50, from x = 0 when it grows from the left and from x =
    // 150 when it grows from the right.
    const double x = direction_ == Direction::Left ? 0 : size.width - width;
    return {{x, 0}, {width, size.height}};
}

void LoadingBar::onSizeChanged() {
    if (!scale9_) {
        fitPicture(*bar_, false);
        return;
    }
    // A nine-slice bar is as long as the part shown, so that its ends keep their shape.
    const Rect shown = barRect();
    bar_->setScale9Enabled(true);
    bar_->setScale(1);
    bar_->setPreferredSize(shown.size);
    bar_->setAnchorPoint({0.5, 0.5});
    bar_->setPosition(shown.minX() + shown.size.width / 2, shown.size.height / 2);
}

}  // namespace engine
