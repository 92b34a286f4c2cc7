#include "engine/ui/LayerColor.h"

#include <cstdio>

#include "engine/scene/Director.h"

namespace engine {

std::shared_ptr<LayerColor> LayerColor::create(Color4B color, Size size) {
    auto layer = std::make_shared<LayerColor>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    layer->setContentSize(size.width > 0 || size.height > 0 ? size : Director::instance().winSize());
    return layer;
}

std::string LayerColor::describe() const {
    char text[40];
    std::snprintf(text, sizeof text, " color=%d,%d,%d/%d", color().r, color().g, color().b, opacity());
    return Node::describe() + text;
}

}  // namespace engine
