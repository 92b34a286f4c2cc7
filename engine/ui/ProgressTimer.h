#pragma once
// A progress timer: a sprite of which only a part is shown, as a percentage (0 to 100). A bar shows a
// rectangle of the sprite that grows from the midpoint along the axes of the change rate: midpoint (0, 0)
// with rate (1, 0) fills from the left edge. A radial one shows a sector swept clockwise from twelve
// o'clock around the midpoint (counter-clockwise when reversed). Its size is the sprite's.
//
// Drawing: sprite() at the centre of the content box, cut to barBounds() (bar) or to the swept sector
// (radial).

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
  public:
    enum class Type { Radial, Bar };

    static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);
    ProgressTimer();

    std::string kind() const override { return "ProgressTimer"; }
    std::string describe() const override;

    void setSprite(std::shared_ptr<Sprite> sprite);
    const Sprite* sprite() const { return sprite_.get(); }
    // A timeline's picture change goes to the sprite.
    void showPicture(const std::string& name) override;

    void setType(Type type) { type_ = type; }
    Type type() const { return type_; }
    // Fractions of the sprite's size, each clamped to 0 to 1.
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return rate_; }
    // Clamped to 0 to 100; a value that is no number counts as 0.
    void setPercentage(double percent);
    double percentage() const { return percent_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // The part of the sprite a bar shows, in fractions of the sprite's size from its bottom-left corner.
    Rect barBounds() const;

  private:
    void fitSprite();

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5, 0.5};
    Vec2 rate_{1, 1};
    double percent_ = 0;
    bool reverse_ = false;
};

}  // namespace engine
