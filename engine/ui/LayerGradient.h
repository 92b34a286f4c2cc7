#pragma once
// A box filled with one colour whose opacity runs evenly from one edge to the other along a direction:
// the fading band behind a stack of lines. The node's own opacity scales both ends.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class LayerGradient : public Node {
  public:
    // `vector` points from the start edge to the end edge; (1, 0) fades from left to right.
    static std::shared_ptr<LayerGradient> create(Color3B color, std::uint8_t startOpacity,
                                                 std::uint8_t endOpacity, Vec2 vector, Size size);

    std::string kind() const override { return "LayerGradient"; }
    std::string describe() const override;

    std::uint8_t startOpacity() const { return startOpacity_; }
    std::uint8_t endOpacity() const { return endOpacity_; }
    Vec2 vector() const { return vector_; }
    // The opacity at a point of the content box, 0 to 255.
    double opacityAt(Vec2 point) const;

  private:
    std::uint8_t startOpacity_ = 255;
    std::uint8_t endOpacity_ = 255;
    Vec2 vector_{1, 0};
};

}  // namespace engine
