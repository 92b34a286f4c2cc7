/*
 * Works out a stretched picture's fixed borders and the size the sprite takes. A preferred size
 * overrides the picture's through contentSizeForPicture() until it is cleared, while borders() is
 * derived from the current picture and cap insets at each call.
 */
#include "engine/ui/NineSliceSprite.h"

#include <algorithm>

#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"

namespace engine {

std::shared_ptr<NineSliceSprite> NineSliceSprite::create(const std::string& picture, Rect capInsets) {
    auto sprite = std::make_shared<NineSliceSprite>();
    sprite->setCapInsets(capInsets);
    sprite->showPicture(picture);
    return sprite;
}

Size NineSliceSprite::pictureSize() const {
    if (spriteFrame()) return spriteFrame()->originalSize;
    if (texture()) return texture()->size;
    return {};
}

NineSliceBorders NineSliceSprite::borders() const {
    const Size picture = pictureSize();
    // One side of zero or less is enough to choose the thirds: a 90 x 60 picture gets 30 left and
    // right, 20 top and bottom.
    if (capInsets_.size.width <= 0 || capInsets_.size.height <= 0)
        return {picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
    // std::clamp needs its bounds in order, so a negative limit is raised to 0.
    auto clamp = [](double v, double limit) { return std::clamp(v, 0.0, std::max(limit, 0.0)); };
    const double left = clamp(capInsets_.minX(), picture.width);
    const double top = clamp(capInsets_.minY(), picture.height);
    // Right and bottom are held to what left and top leave, so opposite borders never overlap:
    // insets from x = 30 to 80 in a picture 100 wide give 30 and 20.
    return {left, top, clamp(picture.width - capInsets_.maxX(), picture.width - left),
            clamp(picture.height - capInsets_.maxY(), picture.height - top)};
}

void NineSliceSprite::setPreferredSize(Size size) {
    preferred_ = size;
    hasPreferred_ = true;
    setContentSize(size);
}

void NineSliceSprite::clearPreferredSize() {
    hasPreferred_ = false;
    setContentSize(pictureSize());
}

Size NineSliceSprite::contentSizeForPicture(Size pictureSize) const {
    return hasPreferred_ ? preferred_ : pictureSize;
}

}  // namespace engine
