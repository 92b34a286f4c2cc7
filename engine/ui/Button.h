#pragma once
// The toolkit's button: a picture for each of its looks (normal, pressed while a touch is on it, disabled)
// and a title text centred on it. It takes touches and swallows them unless told otherwise; a tap calls its
// click callback. Its size is its normal picture's (or, without one, its title's) unless it keeps a size of
// its own; then the pictures are scaled to it, or stretched over it as nine-slices.
//
// A look without a picture of its own shows the normal picture: the pressed look as it is, the disabled
// look in grey.
//
// Drawing: renderParts() gives the picture of the current look, then the title label.

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
  public:
    enum class Look { Normal, Pressed, Disabled };

    static std::shared_ptr<Button> create(const std::string& normal = "", const std::string& pressed = "",
                                          const std::string& disabled = "",
                                          TextureType type = TextureType::File);
    Button();

    std::string kind() const override { return "Button"; }
    std::string describe() const override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureType type = TextureType::File);
    void loadTextureNormal(const std::string& picture, TextureType type = TextureType::File);
    void loadTexturePressed(const std::string& picture, TextureType type = TextureType::File);
    void loadTextureDisabled(const std::string& picture, TextureType type = TextureType::File);
    // A timeline's picture change replaces the normal picture: a loaded frame of that name, else the file.
    void showPicture(const std::string& name) override { loadTextureNormal(name, TextureType::Frame); }

    // Turning nine-slicing on makes the button keep its size.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // For all three pictures.
    void setCapInsets(Rect insets);
    Rect capInsets() const { return insets_; }

    void setTitleText(const std::string& text);
    const std::string& titleText() const { return title_->string(); }
    void setTitleFontName(const std::string& fontName);
    void setTitleFontSize(int size);
    void setTitleColor(Color3B color);
    // The title itself, for its shadow and outline.
    Label& titleLabel() { return *title_; }
    const Label& titleLabel() const { return *title_; }
    // The width the title's text takes.
    double titleWidth() const { return title_->contentSize().width; }

    // While pressed, the picture and the title grow by the zoom scale (1 + zoom); the hit box stays.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return pressedAction_; }
    void setZoomScale(double zoom);
    double zoomScale() const { return zoomScale_; }

    Look look() const;
    // The picture the current look shows; the normal one stands in for a look without its own.
    const NineSliceSprite& currentPicture() const;
    const NineSliceSprite& picture(Look look) const;
    std::vector<const Node*> renderParts() const override;

  protected:
    Size contentNaturalSize() const override;
    void onSizeChanged() override;
    void onPressStateChanged() override;

  private:
    void loadInto(NineSliceSprite& picture, const std::string& name, TextureType type);
    bool hasPicture(Look look) const;

    std::shared_ptr<NineSliceSprite> normal_, pressed_, disabled_;
    std::shared_ptr<Label> title_;
    bool scale9_ = false;
    Rect insets_;
    bool pressedAction_ = false;
    double zoomScale_ = 0.1;
    // The growth the pictures and the title carry now.
    double zoomShown_ = 1;
};

}  // namespace engine
