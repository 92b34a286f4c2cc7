#pragma once
// The game's resource cache over the engine's sprite-frame and texture caches. It loads no sheet or
// picture whose name leads outside the resource folders (ResourcePath).

#include "app/assets/ResourceCache.h"

class EngineResourceCache : public ResourceCache {
  public:
    void addSpriteFrames(const std::string& plistPath, const std::string& texturePath) override;
    void removeSpriteFramesFromFile(const std::string& plistPath) override;
    void removeSpriteFrameByName(const std::string& name) override;
    bool hasSpriteFrame(const std::string& name) const override;
    void addImage(const std::string& path) override;
    void removeTextureForKey(const std::string& path) override;
    void setDefaultPixelFormat(PixelFormat format) override;
    void registerTexturePixelFormat(const std::string& texturePath, PixelFormat format) override;
};
