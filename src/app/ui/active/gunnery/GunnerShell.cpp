/*
 * Looks up the damage of a shell type and builds the shell around its picture, so that the dialog
 * can test its box against the ships.
 */
#include "app/ui/active/gunnery/GunnerShell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/NodeUtils.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

// A missing record or field gives damage 0, which takes no life from a ship.
GunnerShell::GunnerShell(int type, const nlohmann::json& shells)
    : stype_(type),
      damage_(engine::numberOr(engine::member(engine::member(shells, std::to_string(type)), "damage"), 0)) {}

std::shared_ptr<GunnerShell> GunnerShell::create(int type, const nlohmann::json& shells) {
    auto shell = std::make_shared<GunnerShell>(type, shells);
    auto picture = std::make_shared<engine::Sprite>();
    loadTextureForSprite(picture.get(), kPicture);
    // Read after the texture is loaded, since this size becomes the hit box.
    const engine::Size size = picture->contentSize();
    shell->setContentSize(size);
    shell->setAnchorPoint({0.5, 0.5});
    picture->setPosition(size.width / 2, size.height / 2);
    shell->addChild(picture);
    return shell;
}
