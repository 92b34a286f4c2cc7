#pragma once
// The toolkit's loading bar: a bar picture shown from one edge over a percentage (0 to 100) of the width.
// Its size is the picture's unless it keeps a size of its own; a nine-slice bar is stretched over the part
// shown rather than cut.
//
// Drawing: bar() (renderParts), cut to barRect().

#include <memory>
#include <string>

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class LoadingBar : public Widget {
  public:
    enum class Direction { Left, Right };  // the edge the bar grows from

    static std::shared_ptr<LoadingBar> create(const std::string& picture = "",
                                              TextureType type = TextureType::File, double percent = 0);
    LoadingBar();

    std::string kind() const override { return "LoadingBar"; }
    std::string describe() const override;

    void loadTexture(const std::string& picture, TextureType type = TextureType::File);
    // Clamped to 0 to 100; a value that is no number counts as 0.
    void setPercent(double percent);
    double percent() const { return percent_; }
    void setDirection(Direction direction);
    Direction direction() const { return direction_; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(Rect insets) { bar_->setCapInsets(insets); }

    const NineSliceSprite& bar() const { return *bar_; }
    // The part of the content box the bar covers.
    Rect barRect() const;
    std::vector<const Node*> renderParts() const override { return {bar_.get()}; }

  protected:
    Size contentNaturalSize() const override { return bar_->pictureSize(); }
    void onSizeChanged() override;

  private:
    std::shared_ptr<NineSliceSprite> bar_;
    double percent_ = 0;
    Direction direction_ = Direction::Left;
    bool scale9_ = false;
};

}  // namespace engine
