#pragma once
// A node that shows one picture: a sprite frame of a loaded sheet, or a whole picture file. It takes the
// picture's size as its content size at once, and is centred on its position.

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

struct SpriteFrame;
struct Texture;

class Sprite : public Node {
  public:
    Sprite();
    // A sprite showing the named picture (see showPicture).
    static std::shared_ptr<Sprite> create(const std::string& picture);

    std::string kind() const override { return "Sprite"; }
    std::string describe() const override;

    // The cached sprite frame of that name when there is one, else the picture file of that path.
    void showPicture(const std::string& name) override;
    void setSpriteFrame(std::shared_ptr<const SpriteFrame> frame);
    void setTextureFile(const std::string& path);

    // The name of the picture shown: the frame's name or the file's path; empty when none.
    const std::string& pictureName() const { return pictureName_; }
    const std::shared_ptr<const SpriteFrame>& spriteFrame() const { return frame_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Additive blending adds the picture's colours to what lies beneath (glows and flashes) instead of
    // laying the picture over it.
    void setAdditiveBlend(bool additive) { additive_ = additive; }
    bool additiveBlend() const { return additive_; }

  protected:
    // The content size a newly shown picture gives the sprite; kinds that keep a size of their own
    // (nine-slice pictures) answer that instead.
    virtual Size contentSizeForPicture(Size pictureSize) const { return pictureSize; }

  private:
    std::string pictureName_;
    std::shared_ptr<const SpriteFrame> frame_;
    std::shared_ptr<Texture> texture_;
    bool additive_ = false;
};

}  // namespace engine
