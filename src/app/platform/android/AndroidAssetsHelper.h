#pragma once
// The asset module behind the sprite and image operations of the platform manager, on every target.
// A picture name is first looked up as a frame of the loaded sheets; only when no such frame is cached is
// it taken as a file, and files are shipped as WebP, so a ".png" or ".jpg" name loads the ".webp" file of
// the same path. A leading "#" given to createSprite marks a frame name.
//
// The module decides which frame or file a node shows and which mask file it draws with; the platform
// manager's node factory applies that decision to the engine's sprites and image views. The caches are
// ResourceCache::current().

#include <optional>
#include <string>

#include "app/assets/AssetModule.h"

class AndroidAssetsHelper {
  public:
    static constexpr const char* DefaultImageType = ".webp";
    static constexpr const char* DefaultSuffix = "_alpha.pkm";

    using Picture = AssetModule::Picture;

    // Every ".png" becomes ".webp"; when there is no ".png", every ".jpg" does; other names stay.
    static std::string picNameFix(const std::string& name);
    // The name without its leading "#", or nothing when it has none.
    static std::optional<std::string> checkIsPlist(const std::string& name);
    // The name up to its first point.
    static std::string findPix(const std::string& name);
    static std::string picName2alphaName(const std::string& name);
    // "ccs/plist/" + the folder that holds the picture + ".png"; nothing for a name without a folder.
    static std::optional<std::string> autoGetAlpha(const std::string& name);

    // What createSprite shows: a leading "#" is dropped, then the cached frame of that name, else the
    // file picNameFix(name); no name gives an empty sprite.
    static Picture spritePicture(const std::optional<std::string>& name);
    // What createImage, loadTextureForSprite and loadTextureForImage show: the cached frame of the name
    // as given (a "#" is kept), else the file picNameFix(name); no name gives an empty node.
    static Picture imagePicture(const std::optional<std::string>& name);

    // addSpriteFrames: the sheet `key` + ".plist" with the texture `texturePath` + ".webp", or
    // `key` + ".webp" when no texture path is given.
    static void addSpriteFrames(const std::string& key, const std::optional<std::string>& texturePath = {});
    // Removes the frame named picNameFix(path) and the texture loaded from that file.
    static void removeSprite(const std::string& path);
    // Removes the sheet findPix(key) + ".plist" and its texture findPix(texture path, else key) + ".webp".
    static void removeSpriteByPlist(const std::string& key,
                                    const std::optional<std::string>& texturePath = {});

    // The mask file of addSpriteShaderMask: the given one, else autoGetAlpha(name).
    static std::optional<std::string> spriteMaskFile(const std::string& name,
                                                     const std::optional<std::string>& maskFile = {});
    // The mask file of addImageShaderMask: the given one, else picName2alphaName(autoGetAlpha(name)),
    // that is "ccs/plist/" + folder + "_alpha.pkm".
    static std::optional<std::string> imageMaskFile(const std::string& name,
                                                    const std::optional<std::string>& maskFile = {});
};
