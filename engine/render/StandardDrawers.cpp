// The drawers of the engine's own node kinds. Each kind's drawer is a few lines over DrawContext.

#include <optional>

#include "engine/render/DrawContext.h"
#include "engine/render/NodeDrawers.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

void drawSprite(const Sprite& sprite, DrawContext& ctx) {
    const Rect box{{0, 0}, sprite.contentSize()};
    std::optional<Picture> picture;
    if (sprite.spriteFrame())
        picture = ctx.picture(*sprite.spriteFrame());
    else if (sprite.texture())
        picture = ctx.picture(sprite.texture());
    else
        return;
    if (picture)
        ctx.drawPicture(*picture, box, ctx.tint());
    else
        ctx.drawPlaceholder(box, sprite.pictureName());
}

}  // namespace

void addStandardDrawers(NodeDrawers& drawers) {
    drawers.add<Sprite>(drawSprite);
}

}  // namespace engine
