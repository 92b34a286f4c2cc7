#pragma once
// The process's sprite frames: the pictures of the loaded sprite sheets, each found by its own full
// picture path ("ccs/UiImages/common/icon.png"). A sheet is a ".plist" description with a texture. When two
// sheets name the same frame, the frame registered first stays; so sheets loaded first override frames of
// sheets loaded later.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/media/TextureCache.h"

namespace engine {

struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;             // the frame's pixels in the texture
    bool rotated = false;  // stored turned a quarter in the texture
    Vec2 offset;           // of the trimmed picture's centre from the untrimmed picture's centre
    Size originalSize;     // the untrimmed picture: the size a sprite showing the frame takes
    std::string sheet;     // the description it came from; empty for a frame added by hand
};

class SpriteFrameCache {
  public:
    static SpriteFrameCache& instance();

    // Adds the frames of the sheet described by `plistPath`, with the texture `texturePath` (when empty:
    // the texture the description names, beside it). Names already held keep their frame. False when the
    // description is missing, or unreadable (that with a log line).
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath = "");
    // False when the name is already held.
    bool addSpriteFrame(std::shared_ptr<const SpriteFrame> frame, const std::string& name);
    std::shared_ptr<const SpriteFrame> find(const std::string& name) const;
    bool has(const std::string& name) const { return frames_.count(name) != 0; }

    // Removes every frame that the sheet's description names, whichever sheet brought it.
    void removeSpriteFramesFromFile(const std::string& plistPath);
    bool removeSpriteFrameByName(const std::string& name) { return frames_.erase(name) > 0; }
    void removeAll() { frames_.clear(); }
    std::size_t size() const { return frames_.size(); }

    // Forgets frames and parsed descriptions: for tests.
    void reset();

  private:
    struct FrameLayout {
        std::string name;
        std::vector<std::string> aliases;
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size originalSize;
    };
    struct Sheet {
        std::vector<FrameLayout> frames;
        std::string textureFile;  // named by the description, relative to it
    };

    const Sheet* sheet(const std::string& plistPath);

    std::unordered_map<std::string, std::shared_ptr<const SpriteFrame>> frames_;
    std::unordered_map<std::string, Sheet> sheets_;
    // Descriptions found missing, with the files' generation then.
    std::unordered_map<std::string, std::uint64_t> missing_;
};

}  // namespace engine
