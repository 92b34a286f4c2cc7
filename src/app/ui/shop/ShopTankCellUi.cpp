/*
 * Paints a drawn ship into a cell and keeps a copy of the result for the details tap. setShipData
 * can be called again on the same cell, because it sets the visibility of the nodes it governs
 * both ways.
 */
#include "app/ui/shop/ShopTankCellUi.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/NodeUtils.h"
#include "app/models/Tank.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, ShopTankCellUi);

ShopTankCellUi::ShopTankCellUi() : BaseUi(uiPath("shop", "ShopTankCellUi")) {
    FLEET_HANDLERS(ShopTankCellUi, detailButtonClick);
}

void ShopTankCellUi::bindUiNode() {
    setShown(findField("paintIconSprite"), false);
}

void ShopTankCellUi::setShipData(const ShopDrawResult& ship) {
    ship_ = ship;
    // An empty type means the ship could not be identified: name and quality still show, picture
    // and class image are hidden, and the lock is shown.
    const bool known = !ship.tankType.empty();
    setStringForLabel("shipLabel", ship.name);
    auto* frame = findField("framequalitySprite");
    setShown(frame, true);
    setSpriteByQuality(frame, ship.quality);
    setSpriteByQuality(findField("qualityBgImage"), ship.quality);
    auto* picture = dynamic_cast<engine::Sprite*>(findField("tankSprite"));
    auto* type = dynamic_cast<engine::Sprite*>(findField("shiptypeSp"));
    setShown(picture, known);
    setShown(type, known);
    if (known) {
        loadTextureForSprite(picture, Tank::getTankMImage(ship.tankType));
        loadTextureForSprite(type, Tank::getTankTypeImage(ship.tankType));
    }
    // The test for an unknown ship comes first, so the count is not looked up with an empty id.
    setShown(findField("lockPanel"), !known || Tank::instance().getCountByTankInfoId(ship.tankType) <= 0);
}

void ShopTankCellUi::detailButtonClick() {
    // Also covers a cell that has not been given a ship yet.
    if (ship_.tankType.empty()) return;
    SceneDialogs::open(
        "CampTankDetailDialog",
        nlohmann::json::array({nullptr, "", CampTankDetailDialog::kShipType, ship_.tankType, "type"}));
}

void ShopTankCellUi::bindLocalString() {
    setLocalStringForLabel("lockLabel", "shop_notOwned");
}
