#pragma once
// A node that shows its children only where its stencil is drawn (or only where it is not, when inverted).
// The stencil is a node of its own, drawn in the clipping node's space and never shown; a pixel of a
// picture stencil counts where its alpha exceeds the threshold (1: the stencil's whole shape counts).
// The stencil is not a child: it takes no touches and runs no actions.

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
  public:
    static std::shared_ptr<ClippingNode> create(std::shared_ptr<Node> stencil = nullptr);

    std::string kind() const override { return "ClippingNode"; }
    std::string describe() const override;

    void setStencil(std::shared_ptr<Node> stencil) { stencil_ = std::move(stencil); }
    const Node* stencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // Clamped to 0 to 1.
    void setAlphaThreshold(double threshold);
    double alphaThreshold() const { return threshold_; }

  private:
    std::shared_ptr<Node> stencil_;
    bool inverted_ = false;
    double threshold_ = 1;
};

}  // namespace engine
