#pragma once
// The toolkit's image view: a widget showing one picture, from a file or a frame of a loaded sheet. It
// takes the picture's size unless it keeps a size of its own; then the picture is scaled to that size, or
// stretched over it as a nine-slice with cap insets. It takes no touches unless told to.
//
// Drawing: picture() (renderParts), centred in the content box.

#include <memory>
#include <string>

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
  public:
    static std::shared_ptr<ImageView> create(const std::string& picture = "",
                                             TextureType type = TextureType::File);
    ImageView();

    std::string kind() const override { return "ImageView"; }
    std::string describe() const override;

    void loadTexture(const std::string& picture, TextureType type = TextureType::File);
    // A timeline's picture change: a loaded frame of that name, else the file.
    void showPicture(const std::string& name) override { loadTexture(name, TextureType::Frame); }
    // The picture named last: a frame name or a file path; empty when none.
    const std::string& pictureName() const { return picture_->pictureName(); }

    // Turning nine-slicing on makes the view keep its size.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(Rect insets);
    Rect capInsets() const { return picture_->capInsets(); }

    const NineSliceSprite& picture() const { return *picture_; }
    std::vector<const Node*> renderParts() const override { return {picture_.get()}; }

  protected:
    Size contentNaturalSize() const override { return picture_->pictureSize(); }
    void onSizeChanged() override;

  private:
    std::shared_ptr<NineSliceSprite> picture_;
    bool scale9_ = false;
};

}  // namespace engine
