#pragma once
// The toolkit's panel: a box of a given size that groups widgets. It may fill itself with a solid colour at
// an opacity of its own, show a background picture (at the picture's size, centred, or stretched over the
// panel as a nine-slice), and cut its children to its box. It takes no touches unless told to.
//
// Drawing, in this order: the colour over the content box when the type is Solid (at the background
// opacity times the displayed opacity), then the background picture (renderParts), then the children,
// all cut to the content box when clipping is on.

#include <memory>
#include <string>

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
  public:
    enum class BackgroundColorType { None, Solid };

    static std::shared_ptr<Panel> create(Size size = {});
    Panel();

    std::string kind() const override { return "Panel"; }
    std::string describe() const override;

    void setBackgroundColorType(BackgroundColorType type) { colorType_ = type; }
    BackgroundColorType backgroundColorType() const { return colorType_; }
    void setBackgroundColor(Color3B color) { bgColor_ = color; }
    Color3B backgroundColor() const { return bgColor_; }
    void setBackgroundColorOpacity(std::uint8_t opacity) { bgOpacity_ = opacity; }
    std::uint8_t backgroundColorOpacity() const { return bgOpacity_; }

    void setBackgroundImage(const std::string& picture, TextureType type = TextureType::File);
    void removeBackgroundImage();
    void setBackgroundImageScale9Enabled(bool enabled);
    void setBackgroundImageCapInsets(Rect insets);
    // Nothing when the panel has no background picture.
    const NineSliceSprite* backgroundImage() const { return bgImage_.get(); }

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    std::vector<const Node*> renderParts() const override;

  protected:
    void onSizeChanged() override;

  private:
    void placeBackgroundImage();

    BackgroundColorType colorType_ = BackgroundColorType::None;
    Color3B bgColor_;
    std::uint8_t bgOpacity_ = 255;
    std::shared_ptr<NineSliceSprite> bgImage_;
    bool bgScale9_ = false;
    Rect bgInsets_;
    bool clipping_ = false;
};

// Shows `picture` on `sprite` from the source named: a file, or a frame of a loaded sheet (a frame that is
// not loaded is looked for as a file, so that a missing picture is still named for its placeholder).
void loadPicture(Sprite& sprite, const std::string& picture, TextureType type);

}  // namespace engine
