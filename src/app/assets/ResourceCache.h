#pragma once
// What the game asks of the engine's sprite-frame and texture caches. Sheets and pictures are named by
// their resource paths; removing something that is not cached does nothing and reports nothing.

#include <memory>
#include <string>

#include "engine/media/TextureCache.h"

using PixelFormat = engine::PixelFormat;

class ResourceCache {
  public:
    virtual ~ResourceCache() = default;

    // Adds every frame of the sheet described by `plistPath` under its own name, with the texture at
    // `texturePath`. A name already cached keeps its first frame, so sheets added earlier win.
    virtual void addSpriteFrames(const std::string& plistPath, const std::string& texturePath) = 0;
    // Removes every frame whose name the sheet `plistPath` lists, whichever sheet registered it.
    virtual void removeSpriteFramesFromFile(const std::string& plistPath) = 0;
    virtual void removeSpriteFrameByName(const std::string& name) = 0;
    virtual bool hasSpriteFrame(const std::string& name) const = 0;

    // Loads the picture file at `path` into the texture cache, keyed by that path.
    virtual void addImage(const std::string& path) = 0;
    virtual void removeTextureForKey(const std::string& path) = 0;
    // The pixel format of textures made from now on, unless one is registered for their file.
    virtual void setDefaultPixelFormat(PixelFormat format) = 0;
    // The pixel format the texture of `texturePath` gets when it is made; a texture that already exists
    // keeps its format.
    virtual void registerTexturePixelFormat(const std::string& texturePath, PixelFormat format) = 0;

    // The caches in force for the process. Using them before one is installed is a wiring fault and
    // throws std::logic_error.
    static ResourceCache& current();
    // Passing nullptr uninstalls, so a test can start clean.
    static void install(std::shared_ptr<ResourceCache> cache);
};
