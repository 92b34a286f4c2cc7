#pragma once
// A box filled with one colour: the node's colour at its opacity, over its content box (the design canvas
// unless sized otherwise).

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class LayerColor : public Node {
  public:
    // Sized to the director's design canvas when `size` is 0 x 0.
    static std::shared_ptr<LayerColor> create(Color4B color, Size size = {});

    std::string kind() const override { return "LayerColor"; }
    std::string describe() const override;
};

}  // namespace engine
