/*
 * Keeps a sprite's picture name, frame, texture and content size in step whenever its picture
 * changes. A name is looked up among the cached frames first and otherwise loaded as a file; an
 * empty name or null frame leaves the present picture as it is.
 */
#include "engine/scene/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5, 0.5});
}

std::shared_ptr<Sprite> Sprite::create(const std::string& picture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->showPicture(picture);
    return sprite;
}

std::string Sprite::describe() const {
    std::string line = Node::describe();
    // Dumped as JSON so that quotes and line breaks in a name are escaped and the description
    // stays on one line.
    if (!pictureName_.empty()) line += " picture=" + nlohmann::json(pictureName_).dump();
    if (additive_) line += " additive";
    return line;
}

void Sprite::showPicture(const std::string& name) {
    if (name.empty()) return;
    if (auto frame = SpriteFrameCache::instance().find(name))
        setSpriteFrame(std::move(frame));
    else
        setTextureFile(name);
}

void Sprite::setSpriteFrame(std::shared_ptr<const SpriteFrame> frame) {
    if (!frame) return;
    frame_ = std::move(frame);
    texture_ = frame_->texture;
    pictureName_ = frame_->name;
    setContentSize(contentSizeForPicture(frame_->originalSize));
}

void Sprite::setTextureFile(const std::string& path) {
    if (path.empty()) return;
    // A whole file has no frame, so the one shown before must not linger in spriteFrame().
    frame_.reset();
    texture_ = TextureCache::instance().addImage(path);
    pictureName_ = path;
    setContentSize(contentSizeForPicture(texture_->size));
}

}  // namespace engine
