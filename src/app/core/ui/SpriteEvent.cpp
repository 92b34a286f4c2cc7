/*
 * Lays a separate button over a sprite as its sibling, not its child. Geometry is copied once, so
 * moving or resizing the sprite later leaves the area behind.
 */
#include "app/core/ui/SpriteEvent.h"

#include "app/core/ui/layout/LayoutResHelper.h"
#include "engine/ui/Button.h"

engine::Button* setSpriteEvent(engine::Node* sprite, engine::Widget::TouchCallback handler) {
    if (!sprite || !sprite->parent()) return nullptr;
    auto [picture, type] = LayoutResHelper::pictureSource("ccs/UiImages/image9/CommonClearBtn.png");
    auto area = engine::Button::create(picture, picture, picture, type);
    area->setName(sprite->name() + "TouchArea");
    area->setScale9Enabled(true);
    area->setAnchorPoint(sprite->anchorPoint());
    area->setContentSize(sprite->contentSize());
    area->setPosition(sprite->position());
    area->setTouchEnabled(true);
    area->addTouchEventListener(std::move(handler));
    // A non-owning pointer: the parent keeps the button, so it is valid only while the button
    // lives.
    engine::Button* raw = area.get();
    sprite->parent()->addChild(area, sprite->localZOrder());
    return raw;
}
