#include "engine/ui/ImageView.h"

#include "engine/scene/DumpText.h"
#include "engine/ui/Panel.h"

namespace engine {

std::shared_ptr<ImageView> ImageView::create(const std::string& picture, TextureType type) {
    auto view = std::make_shared<ImageView>();
    view->loadTexture(picture, type);
    return view;
}

ImageView::ImageView() : picture_(std::make_shared<NineSliceSprite>()) {
    setAnchorPoint({0.5, 0.5});
    ignoreContentAdaptWithSize(true);
}

std::string ImageView::describe() const {
    std::string line = Widget::describe();
    if (!pictureName().empty()) line += " picture=" + dumpQuoted(pictureName());
    return line;
}

void ImageView::loadTexture(const std::string& picture, TextureType type) {
    if (picture.empty()) return;
    loadPicture(*picture_, picture, type);
    updateSizeFromContent();
}

void ImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    if (enabled) ignoreContentAdaptWithSize(false);
    onSizeChanged();
}

void ImageView::setCapInsets(Rect insets) {
    picture_->setCapInsets(insets);
}

void ImageView::onSizeChanged() {
    fitPicture(*picture_, scale9_);
}

}  // namespace engine
