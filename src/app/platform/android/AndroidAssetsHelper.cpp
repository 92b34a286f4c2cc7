/*
 * Turns picture names into the frame, file, sheet or mask names that are really loaded. The
 * functions are pure text rules except for those that ask or change the current ResourceCache.
 * Pictures try the cached frame first and fall back to a file, and masks are derived from the
 * folder of the picture.
 */
#include "app/platform/android/AndroidAssetsHelper.h"

#include "app/assets/ResourceCache.h"

namespace {

// The search goes on behind the inserted text, so a replacement is not replaced again. `from` must
// not be empty, since it would match at every position and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string AndroidAssetsHelper::picNameFix(const std::string& name) {
    // The match may lie anywhere in the name, not just at its end; "ui/a.jpg" has no ".png" and
    // becomes "ui/a.webp".
    if (name.find(".png") != std::string::npos) return replaceAll(name, ".png", DefaultImageType);
    return replaceAll(name, ".jpg", DefaultImageType);
}

std::optional<std::string> AndroidAssetsHelper::checkIsPlist(const std::string& name) {
    if (name.starts_with('#')) return name.substr(1);
    return std::nullopt;
}

std::string AndroidAssetsHelper::findPix(const std::string& name) {
    // The first point of the whole path counts: "ui/a.b.png" gives "ui/a" and "../a.png" gives an
    // empty name. Without a point, find returns npos and the whole name stays.
    return name.substr(0, name.find('.'));
}

std::string AndroidAssetsHelper::picName2alphaName(const std::string& name) {
    return findPix(name) + DefaultSuffix;
}

std::optional<std::string> AndroidAssetsHelper::autoGetAlpha(const std::string& name) {
    auto last = name.rfind('/');
    // A slash at position 0 has no folder before it, and `last - 1` below would wrap around.
    if (last == std::string::npos || last == 0) return std::nullopt;
    auto before = name.rfind('/', last - 1);
    // In "ccs/hero/x.png" the slashes are at 3 and 8, so the folder runs from 4 for 4 characters:
    // "hero", giving "ccs/plist/hero.png". In "hero/x.png" there is no earlier slash and it starts
    // at 0.
    auto start = before == std::string::npos ? 0 : before + 1;
    auto folder = name.substr(start, last - start);
    if (folder.empty()) return std::nullopt;
    return "ccs/plist/" + folder + ".png";
}

AndroidAssetsHelper::Picture AndroidAssetsHelper::spritePicture(const std::optional<std::string>& name) {
    if (!name) return {};
    return imagePicture(checkIsPlist(*name).value_or(*name));
}

AndroidAssetsHelper::Picture AndroidAssetsHelper::imagePicture(const std::optional<std::string>& name) {
    if (!name || name->empty()) return {};
    if (ResourceCache::current().hasSpriteFrame(*name)) return {Picture::Kind::Frame, *name};
    return {Picture::Kind::File, picNameFix(*name)};
}

void AndroidAssetsHelper::addSpriteFrames(const std::string& key,
                                          const std::optional<std::string>& texturePath) {
    // Both names must come without an extension, because one is appended to them as they are.
    ResourceCache::current().addSpriteFrames(key + ".plist", texturePath.value_or(key) + DefaultImageType);
}

void AndroidAssetsHelper::removeSprite(const std::string& path) {
    auto file = picNameFix(path);
    ResourceCache::current().removeSpriteFrameByName(file);
    ResourceCache::current().removeTextureForKey(file);
}

void AndroidAssetsHelper::removeSpriteByPlist(const std::string& key,
                                              const std::optional<std::string>& texturePath) {
    // The extension is cut first, so "ui/a" and "ui/a.png" remove the same sheet.
    ResourceCache::current().removeSpriteFramesFromFile(findPix(key) + ".plist");
    ResourceCache::current().removeTextureForKey(findPix(texturePath.value_or(key)) + DefaultImageType);
}

std::optional<std::string> AndroidAssetsHelper::spriteMaskFile(const std::string& name,
                                                               const std::optional<std::string>& maskFile) {
    if (maskFile) return maskFile;
    return autoGetAlpha(name);
}

std::optional<std::string> AndroidAssetsHelper::imageMaskFile(const std::string& name,
                                                              const std::optional<std::string>& maskFile) {
    if (maskFile) return maskFile;
    // "hero/x.png" gives the sheet "ccs/plist/hero.png" and from it the mask
    // "ccs/plist/hero_alpha.pkm".
    if (auto sheet = autoGetAlpha(name)) return picName2alphaName(*sheet);
    return std::nullopt;
}
