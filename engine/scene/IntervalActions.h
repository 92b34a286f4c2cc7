#pragma once
// Actions that change one property of their node over their duration. The "To" forms end at the given
// value, the "By" forms move by the given amount from where the node was when the action started.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

struct SpriteFrame;

class MoveTo : public ActionInterval {
  public:
    MoveTo(double duration, Vec2 to) : ActionInterval(duration), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    MoveTo(double duration, Vec2 to, bool relative)
        : ActionInterval(duration), to_(to), relative_(relative) {}

  private:
    Vec2 to_;
    bool relative_ = false;
    Vec2 from_;
    Vec2 delta_;
};

class MoveBy : public MoveTo {
  public:
    MoveBy(double duration, Vec2 delta) : MoveTo(duration, delta, true) {}
};

class ScaleTo : public ActionInterval {
  public:
    ScaleTo(double duration, double scale) : ScaleTo(duration, scale, scale) {}
    ScaleTo(double duration, double sx, double sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  protected:
    ScaleTo(double duration, double sx, double sy, bool relative)
        : ActionInterval(duration), endX_(sx), endY_(sy), relative_(relative) {}

  private:
    double endX_, endY_;
    bool relative_ = false;
    double fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

// Multiplies the node's scale by the factors.
class ScaleBy : public ScaleTo {
  public:
    ScaleBy(double duration, double factor) : ScaleTo(duration, factor, factor, true) {}
    ScaleBy(double duration, double fx, double fy) : ScaleTo(duration, fx, fy, true) {}
};

// Turns to an angle the short way round.
class RotateTo : public ActionInterval {
  public:
    RotateTo(double duration, double degrees) : RotateTo(duration, degrees, degrees) {}
    RotateTo(double duration, double skewX, double skewY)
        : ActionInterval(duration), endX_(skewX), endY_(skewY) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  private:
    double endX_, endY_;
    double fromX_ = 0, fromY_ = 0, deltaX_ = 0, deltaY_ = 0;
};

class RotateBy : public ActionInterval {
  public:
    RotateBy(double duration, double degrees) : RotateBy(duration, degrees, degrees) {}
    RotateBy(double duration, double skewX, double skewY)
        : ActionInterval(duration), deltaX_(skewX), deltaY_(skewY) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  private:
    double deltaX_, deltaY_;
    double fromX_ = 0, fromY_ = 0;
};

// A camera orbiting the node over `duration`: its radius, Z angle (about the vertical axis) and X angle
// (the tilt) each from a start value by a change, in degrees. The flat drawing shows only the Z angle,
// as the node's width scaled by its cosine (Node::setOrbitAngleZ); radius and tilt are kept for the
// camera's record.
class OrbitCamera : public ActionInterval {
  public:
    OrbitCamera(double duration, double radius, double deltaRadius, double angleZ, double deltaAngleZ,
                double angleX, double deltaAngleX)
        : ActionInterval(duration),
          radius_(radius),
          deltaRadius_(deltaRadius),
          angleZ_(angleZ),
          deltaAngleZ_(deltaAngleZ),
          angleX_(angleX),
          deltaAngleX_(deltaAngleX) {}
    void update(double t) override;
    double radiusAt(double t) const { return radius_ + deltaRadius_ * t; }
    double angleXAt(double t) const { return angleX_ + deltaAngleX_ * t; }

  private:
    double radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_;
};

class FadeTo : public ActionInterval {
  public:
    FadeTo(double duration, std::uint8_t opacity) : ActionInterval(duration), to_(opacity) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  private:
    std::uint8_t to_;
    std::uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
  public:
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
  public:
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
  public:
    TintTo(double duration, Color3B to) : ActionInterval(duration), to_(to) {}
    void startWithTarget(Node* target) override;
    void update(double t) override;

  private:
    Color3B to_;
    Color3B from_;
};

class DelayTime : public ActionInterval {
  public:
    explicit DelayTime(double duration) : ActionInterval(duration) {}
    void update(double) override {}
};

// Shows the frames in turn on a sprite, each for `delayPerFrame` seconds. On a node that is no sprite
// it only takes its time.
//
// The form with picture names shows each name through the node's showPicture (a cached frame, else the
// file of that name), so it takes its full time and ends on time whether or not the pictures exist.
class Animate : public ActionInterval {
  public:
    Animate(std::vector<std::shared_ptr<const SpriteFrame>> frames, double delayPerFrame);
    Animate(std::vector<std::string> pictures, double delayPerFrame);
    void startWithTarget(Node* target) override;
    void update(double t) override;

  private:
    std::vector<std::shared_ptr<const SpriteFrame>> frames_;
    std::vector<std::string> pictures_;
    int shown_ = -1;
};

}  // namespace engine
