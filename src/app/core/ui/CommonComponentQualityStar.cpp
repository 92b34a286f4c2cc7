/*
 * Builds a fixed row of star sprites in the constructor, after clamping the quality, and sizes the
 * node to fit them.
 */
#include "app/core/ui/CommonComponentQualityStar.h"

#include <algorithm>

#include "app/core/ui/NodeUtils.h"
#include "engine/scene/Sprite.h"

std::shared_ptr<CommonComponentQualityStar> CommonComponentQualityStar::create(int quality) {
    return std::make_shared<CommonComponentQualityStar>(quality);
}

CommonComponentQualityStar::CommonComponentQualityStar(int quality)
    : quality_(std::clamp(quality, 0, kMaxStars)) {
    const auto picture = AssetModule::current().spritePicture(std::string(kStarPicture));
    for (int i = 1; i <= quality_; ++i) {
        auto star = std::make_shared<engine::Sprite>();
        showAssetPicture(*star, picture);
        // Puts each star at the middle of its cell: quality 3 gives x 24, 72 and 120 in a row 144
        // wide.
        star->setPosition(starWidth * i - starWidth / 2, starHeight / 2);
        addChild(std::move(star));
    }
    setContentSize({starWidth * quality_, starHeight});
    setAnchorPoint({0.5, 0.5});
}
