/*
 * Forwards the cache calls to the engine's sprite-frame and texture caches, checking the names of
 * what is to be loaded first. It keeps no state of its own: all its instances work on the same two
 * process-wide caches.
 */
#include "app/assets/EngineResourceCache.h"

#include "app/assets/ResourcePath.h"
#include "engine/media/SpriteFrameCache.h"

using engine::SpriteFrameCache;
using engine::TextureCache;

void EngineResourceCache::addSpriteFrames(const std::string& plistPath, const std::string& texturePath) {
    // Both names are checked before the engine is called, so one refused name drops the whole
    // sheet and never leaves half of it loaded.
    if (!ResourcePath::accept(plistPath, "sheet") || !ResourcePath::accept(texturePath, "texture")) return;
    SpriteFrameCache::instance().addSpriteFramesWithFile(plistPath, texturePath);
}

void EngineResourceCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    SpriteFrameCache::instance().removeSpriteFramesFromFile(plistPath);
}

void EngineResourceCache::removeSpriteFrameByName(const std::string& name) {
    SpriteFrameCache::instance().removeSpriteFrameByName(name);
}

bool EngineResourceCache::hasSpriteFrame(const std::string& name) const {
    return SpriteFrameCache::instance().has(name);
}

void EngineResourceCache::addImage(const std::string& path) {
    if (ResourcePath::accept(path, "picture")) TextureCache::instance().addImage(path);
}

void EngineResourceCache::removeTextureForKey(const std::string& path) {
    TextureCache::instance().remove(path);
}

// Sets the format on the shared texture cache, so it holds for the whole process and not just for
// this object's loads.
void EngineResourceCache::setDefaultPixelFormat(PixelFormat format) {
    TextureCache::instance().setDefaultPixelFormat(format);
}

void EngineResourceCache::registerTexturePixelFormat(const std::string& texturePath, PixelFormat format) {
    TextureCache::instance().setPixelFormatFor(texturePath, format);
}
