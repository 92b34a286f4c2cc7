#pragma once
// The textures made from picture files, by the path they were asked for. A texture records the pixel
// format in force when it was made and keeps it; a picture that cannot be found is recorded as missing,
// with the size the art has (see PictureSizes), and never stops anything. Decoding the pixels is the
// renderer's business.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {

enum class PixelFormat { RGBA8888, RGBA4444, RGB565 };

// "RGBA8888", "RGBA4444", "RGB565".
const char* pixelFormatName(PixelFormat format);

struct Texture {
    std::string path;                           // as asked for
    std::optional<std::filesystem::path> file;  // where it was found; nothing when missing
    PixelFormat format = PixelFormat::RGBA8888;
    Size size;  // in pixels: the file header's, or the size table's for a missing picture

    bool missing() const { return !file.has_value(); }
};

class TextureCache {
  public:
    static TextureCache& instance();

    // The format of textures made from now on, except files that have a format of their own.
    void setDefaultPixelFormat(PixelFormat format) { defaultFormat_ = format; }
    PixelFormat defaultPixelFormat() const { return defaultFormat_; }
    // Gives the texture of `path` this format whenever it is made; an existing texture keeps its format.
    void setPixelFormatFor(const std::string& path, PixelFormat format);

    // The texture of `path`, made on first use (found through the file search paths).
    std::shared_ptr<Texture> addImage(const std::string& path);
    std::shared_ptr<Texture> find(const std::string& path) const;
    // False when no texture of that path was loaded.
    bool remove(const std::string& path);
    void removeAll() { textures_.clear(); }
    std::size_t size() const { return textures_.size(); }

    // Forgets everything, formats included: for tests.
    void reset();

  private:
    PixelFormat defaultFormat_ = PixelFormat::RGBA8888;
    std::unordered_map<std::string, PixelFormat> fileFormats_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
