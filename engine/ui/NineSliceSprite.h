#pragma once
// A sprite whose picture is stretched over a size of its own in nine slices: the corners keep their size,
// the edges stretch along one axis and the centre along both, so a small frame picture can border a box of
// any size.
//
// The cap insets name the stretchable centre in picture pixels, from the picture's top-left corner; empty
// insets take the middle third of each side. With nine-slicing off it draws as a plain sprite: the picture
// over its content box.

#include <memory>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

// The widths of the fixed edges in picture pixels.
struct NineSliceBorders {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(const NineSliceBorders&, const NineSliceBorders&) = default;
};

class NineSliceSprite : public Sprite {
  public:
    static std::shared_ptr<NineSliceSprite> create(const std::string& picture = "", Rect capInsets = {});

    std::string kind() const override { return "NineSliceSprite"; }

    void setCapInsets(Rect insets) { capInsets_ = insets; }
    Rect capInsets() const { return capInsets_; }
    NineSliceBorders borders() const;

    // The size the picture is stretched to; it becomes the content size and stays through picture changes.
    void setPreferredSize(Size size);
    // Back to the picture's own size.
    void clearPreferredSize();
    bool hasPreferredSize() const { return hasPreferred_; }

    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }

    // The picture's own size: its frame's untrimmed size or its file's; 0 x 0 without a picture or for a
    // missing file.
    Size pictureSize() const;

  protected:
    Size contentSizeForPicture(Size pictureSize) const override;

  private:
    Rect capInsets_;
    Size preferred_;
    bool hasPreferred_ = false;
    bool scale9_ = true;
};

}  // namespace engine
