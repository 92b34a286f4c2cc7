#include "engine/ui/LayerGradient.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

std::shared_ptr<LayerGradient> LayerGradient::create(Color3B color, std::uint8_t startOpacity,
                                                     std::uint8_t endOpacity, Vec2 vector, Size size) {
    auto layer = std::make_shared<LayerGradient>();
    layer->setColor(color);
    layer->startOpacity_ = startOpacity;
    layer->endOpacity_ = endOpacity;
    layer->vector_ = vector;
    layer->setContentSize(size);
    return layer;
}

double LayerGradient::opacityAt(Vec2 point) const {
    const Size size = contentSize();
    const double length = std::hypot(vector_.x, vector_.y);
    // Without a direction, or over an empty box, the band is the start opacity throughout.
    if (length <= 0 || size.width <= 0 || size.height <= 0) return startOpacity_;
    const double ux = vector_.x / length, uy = vector_.y / length;
    // The projection of the box's corners on the direction gives the span the fade runs over.
    double low = 0, high = 0;
    for (Vec2 corner :
         {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}}) {
        const double p = corner.x * ux + corner.y * uy;
        low = std::min(low, p);
        high = std::max(high, p);
    }
    const double t =
        high > low ? std::clamp((point.x * ux + point.y * uy - low) / (high - low), 0.0, 1.0) : 0;
    return startOpacity_ + (endOpacity_ - startOpacity_) * t;
}

std::string LayerGradient::describe() const {
    char text[64];
    std::snprintf(text, sizeof text, " color=%d,%d,%d/%d-%d", color().r, color().g, color().b, startOpacity_,
                  endOpacity_);
    return Node::describe() + text;
}

}  // namespace engine
