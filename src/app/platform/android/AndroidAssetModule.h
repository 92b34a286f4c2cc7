#pragma once
// The asset module of the game (`AndroidAssetsHelper`), which every target ships its pictures by.

#include "app/assets/AssetModule.h"

class AndroidAssetModule : public AssetModule {
  public:
    std::string picNameFix(const std::string& name) const override;
    std::string imageType() const override;
    Picture spritePicture(const std::optional<std::string>& name) const override;
    Picture imagePicture(const std::optional<std::string>& name) const override;
    std::optional<std::string> spriteMaskFile(const std::string& name,
                                              const std::optional<std::string>& maskFile) const override;
    std::optional<std::string> imageMaskFile(const std::string& name,
                                             const std::optional<std::string>& maskFile) const override;
    void addSpriteFrames(const std::string& key, const std::optional<std::string>& texturePath) override;
    void removeSprite(const std::string& path) override;
    void removeSpriteByPlist(const std::string& key, const std::optional<std::string>& texturePath) override;
};
