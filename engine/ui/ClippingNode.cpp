/*
 * Holds a stencil and the settings for clipping by it, and adds to its description only those that
 * differ from their defaults.
 */
#include "engine/ui/ClippingNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JsonText.h"

namespace engine {

std::shared_ptr<ClippingNode> ClippingNode::create(std::shared_ptr<Node> stencil) {
    auto node = std::make_shared<ClippingNode>();
    node->setStencil(std::move(stencil));
    return node;
}

std::string ClippingNode::describe() const {
    std::string line = Node::describe();
    if (inverted_) line += " inverted";
    if (threshold_ < 1) line += " alphaThreshold=" + numberText(threshold_);
    return line;
}

void ClippingNode::setAlphaThreshold(double threshold) {
    // NaN and infinities become 1, the default; clamp alone would let NaN through.
    threshold_ = std::isfinite(threshold) ? std::clamp(threshold, 0.0, 1.0) : 1.0;
}

}  // namespace engine
