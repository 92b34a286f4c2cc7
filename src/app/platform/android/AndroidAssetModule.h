/*
 * Declares a stateless adapter that lets code holding an AssetModule reach the shared naming and
 * cache rules through virtual calls.
 */
#pragma once
// The asset module of the game (`AndroidAssetsHelper`), which every target ships its pictures by.

#include "app/assets/AssetModule.h"

class AndroidAssetModule : public AssetModule {
  public:
    std::string picNameFix(const std::string& name) const override;
    std::string imageType() const override;
    void removeSprite(const std::string& path) override;
    void removeSpriteByPlist(const std::string& key, const std::optional<std::string>& texturePath) override;

  protected:
    // An absent name and an empty one both give a default Picture, and so does a sprite name that
    // is only "#".
    Picture pictureOfSprite(const std::optional<std::string>& name) const override;
    Picture pictureOfImage(const std::optional<std::string>& name) const override;
    // A given mask file is returned unchanged, even when its text is empty; only an absent one is
    // derived from the name.
    std::optional<std::string> maskOfSprite(const std::string& name,
                                            const std::optional<std::string>& maskFile) const override;
    std::optional<std::string> maskOfImage(const std::string& name,
                                           const std::optional<std::string>& maskFile) const override;
    void loadSpriteFrames(const std::string& key, const std::optional<std::string>& texturePath) override;
};
