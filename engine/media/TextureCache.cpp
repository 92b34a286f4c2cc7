/*
 * Keeps one shared texture record per requested path, holding where the file was found, its size
 * and its pixel format. A record is built on first request, and later requests return the same
 * object, so formats must be set before that.
 */
#include "engine/media/TextureCache.h"

#include "engine/media/ImageInfo.h"
#include "engine/media/PictureSizes.h"
#include "engine/storage/FileUtils.h"

namespace engine {

const char* pixelFormatName(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return "RGBA8888";
        case PixelFormat::RGBA4444:
            return "RGBA4444";
        case PixelFormat::RGB565:
            return "RGB565";
    }
    return "RGBA8888";
}

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

// Read only while a texture is being made. The setting outlives removal, so a texture removed and
// asked for again takes it.
void TextureCache::setPixelFormatFor(const std::string& path, PixelFormat format) {
    fileFormats_[path] = format;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    // Missing pictures are kept too, so a file that appears later is noticed only after the entry
    // is removed.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    auto texture = std::make_shared<Texture>();
    texture->path = path;
    auto own = fileFormats_.find(path);
    // The path's own format wins over the default.
    texture->format = own != fileFormats_.end() ? own->second : defaultFormat_;
    texture->file = FileUtils::instance().fullPathForFilename(path);
    // A missing picture is the common case while the game's art is absent: it takes the size the art has.
    if (!texture->file)
        texture->size = PictureSizes::instance().sizeOfMissing(path);
    else if (auto size = readImageSize(*texture->file))
        texture->size = *size;
    // When a found file's header gives no size, the texture is stored with the default Size.
    textures_.emplace(path, texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::find(const std::string& path) const {
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second;
}

bool TextureCache::remove(const std::string& path) {
    // Drops only the cache's share: holders of the texture keep it, and the next request makes a
    // separate object.
    return textures_.erase(path) > 0;
}

void TextureCache::reset() {
    textures_.clear();
    fileFormats_.clear();
    defaultFormat_ = PixelFormat::RGBA8888;
}

}  // namespace engine
