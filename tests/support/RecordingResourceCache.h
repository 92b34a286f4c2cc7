#pragma once
// A resource cache for tests: it keeps frames and textures as the engine's caches do (the first frame of
// a name wins; a texture keeps the pixel format it was made with) and records every call in order.
// A sheet's frame names are read from its description file through the file search paths; a sheet whose
// description cannot be read adds no frames.

#include <map>
#include <string>
#include <vector>

#include "app/assets/ResourceCache.h"

namespace testing_support {

class RecordingResourceCache : public ResourceCache {
  public:
    void addSpriteFrames(const std::string& plistPath, const std::string& texturePath) override;
    void removeSpriteFramesFromFile(const std::string& plistPath) override;
    void removeSpriteFrameByName(const std::string& name) override;
    bool hasSpriteFrame(const std::string& name) const override { return frames.count(name) != 0; }
    void addImage(const std::string& path) override;
    void removeTextureForKey(const std::string& path) override;
    void setDefaultPixelFormat(PixelFormat format) override;
    void registerTexturePixelFormat(const std::string& texturePath, PixelFormat format) override;

    // The calls, one line each: "sheet+ <plist> <texture>", "sheet- <plist>", "frame- <name>",
    // "image+ <path>", "texture- <path>", "default <format>", "format <texture> <format>".
    std::vector<std::string> calls;
    // Frame name -> the description file of the sheet that added it.
    std::map<std::string, std::string> frames;
    // Texture path -> the pixel format it was made with.
    std::map<std::string, PixelFormat> textures;
    std::map<std::string, PixelFormat> registeredFormats;
    PixelFormat defaultFormat = PixelFormat::RGBA8888;

    // The calls that start with `prefix` (for example "sheet+ "), with the prefix removed.
    std::vector<std::string> callsOf(const std::string& prefix) const;

  private:
    void makeTexture(const std::string& path);
};

// The frame names listed in a sprite-sheet description (the keys of its "frames" dictionary).
std::vector<std::string> sheetFrameNames(const std::string& plistText);

}  // namespace testing_support
