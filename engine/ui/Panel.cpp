/*
 * Manages a panel's optional background picture, a sprite kept outside the children and handed out
 * through renderParts(). The nine-slice flag and cap insets are stored on the panel, so they can
 * be set before a picture exists and outlast its removal. Setting a picture, switching the flag or
 * resizing the panel leads to placeBackgroundImage(), which does nothing without a picture.
 */
#include "engine/ui/Panel.h"

#include <cstdio>

namespace engine {

void loadPicture(Sprite& sprite, const std::string& picture, TextureType type) {
    if (picture.empty()) return;
    if (type == TextureType::Frame)
        sprite.showPicture(picture);
    else
        sprite.setTextureFile(picture);
}

std::shared_ptr<Panel> Panel::create(Size size) {
    auto panel = std::make_shared<Panel>();
    panel->setContentSize(size);
    return panel;
}

Panel::Panel() = default;

std::string Panel::describe() const {
    std::string line = Widget::describe();
    if (colorType_ == BackgroundColorType::Solid) {
        char text[48];
        std::snprintf(text, sizeof text, " background=%d,%d,%d/%d", bgColor_.r, bgColor_.g, bgColor_.b,
                      bgOpacity_);
        line += text;
    }
    if (clipping_) line += " clipping";
    return line;
}

void Panel::setBackgroundImage(const std::string& picture, TextureType type) {
    if (picture.empty()) return;
    if (!bgImage_) bgImage_ = std::make_shared<NineSliceSprite>();
    // Insets given before the sprite existed reach it here.
    bgImage_->setCapInsets(bgInsets_);
    loadPicture(*bgImage_, picture, type);
    placeBackgroundImage();
}

void Panel::removeBackgroundImage() {
    bgImage_.reset();
}

void Panel::setBackgroundImageScale9Enabled(bool enabled) {
    bgScale9_ = enabled;
    placeBackgroundImage();
}

void Panel::setBackgroundImageCapInsets(Rect insets) {
    bgInsets_ = insets;
    // No new placement is needed, as the insets change the slices and not the sprite's size.
    if (bgImage_) bgImage_->setCapInsets(insets);
}

std::vector<const Node*> Panel::renderParts() const {
    if (bgImage_) return {bgImage_.get()};
    return {};
}

void Panel::onSizeChanged() {
    placeBackgroundImage();
}

void Panel::placeBackgroundImage() {
    if (!bgImage_) return;
    const Size size = contentSize();
    if (bgScale9_) {
        fitPicture(*bgImage_, true);
        return;
    }
    bgImage_->setScale9Enabled(false);
    // A preferred size would outlast picture changes, so it is dropped to get back to the
    // picture's own size. The sprite is then centred by its anchor: at (100, 50) in a 200 x 100
    // panel.
    bgImage_->clearPreferredSize();
    bgImage_->setScale(1);
    bgImage_->setAnchorPoint({0.5, 0.5});
    bgImage_->setPosition(size.width / 2, size.height / 2);
}

}  // namespace engine
