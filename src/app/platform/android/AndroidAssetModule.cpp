/*
 * Passes the virtual operations of the asset module on to the static functions of
 * AndroidAssetsHelper. The adapter keeps no state and decides nothing itself, so a change to a
 * naming or cache rule belongs in the helper.
 */
#include "app/platform/android/AndroidAssetModule.h"

#include "app/platform/android/AndroidAssetsHelper.h"

std::string AndroidAssetModule::picNameFix(const std::string& name) const {
    return AndroidAssetsHelper::picNameFix(name);
}

std::string AndroidAssetModule::imageType() const {
    return AndroidAssetsHelper::DefaultImageType;
}

// A sprite name loses one leading "#" before the frame lookup: "#a.png" is looked up as "a.png"
// here, but still with its "#" by pictureOfImage.
AssetModule::Picture AndroidAssetModule::pictureOfSprite(const std::optional<std::string>& name) const {
    return AndroidAssetsHelper::spritePicture(name);
}

AssetModule::Picture AndroidAssetModule::pictureOfImage(const std::optional<std::string>& name) const {
    return AndroidAssetsHelper::imagePicture(name);
}

std::optional<std::string> AndroidAssetModule::maskOfSprite(
    const std::string& name, const std::optional<std::string>& maskFile) const {
    return AndroidAssetsHelper::spriteMaskFile(name, maskFile);
}

// Without a given mask file the result is an "_alpha.pkm" name, where maskOfSprite gives the
// ".png" sheet itself.
std::optional<std::string> AndroidAssetModule::maskOfImage(const std::string& name,
                                                           const std::optional<std::string>& maskFile) const {
    return AndroidAssetsHelper::imageMaskFile(name, maskFile);
}

void AndroidAssetModule::loadSpriteFrames(const std::string& key,
                                          const std::optional<std::string>& texturePath) {
    AndroidAssetsHelper::addSpriteFrames(key, texturePath);
}

void AndroidAssetModule::removeSprite(const std::string& path) {
    AndroidAssetsHelper::removeSprite(path);
}

void AndroidAssetModule::removeSpriteByPlist(const std::string& key,
                                             const std::optional<std::string>& texturePath) {
    AndroidAssetsHelper::removeSpriteByPlist(key, texturePath);
}
