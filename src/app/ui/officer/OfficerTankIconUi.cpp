/*
 * Fills one card for a ship the player holds: the factory below picks a ship id, and
 * setTankInstanceId turns it into pictures and texts. The held record gives the type and the
 * level, while tankCfg gives what belongs to the type, such as the country. The class keeps
 * neither the id nor the record, so a later change to the ship shows only after another call.
 */
#include "app/ui/officer/OfficerTankIconUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "app/models/Tank.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace {

// Made from [ship instance id]; without one, the leader's ship.
const engine::ClassRegistrar<BaseUi, OfficerTankIconUi> registrar{
    "OfficerTankIconUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        auto icon = BaseUi::make<OfficerTankIconUi>();
        // listAt counts from 1, so this is the first argument.
        std::string ship = engine::valueText(listAt(args, 1));
        if (ship.empty()) ship = Formation::instance().getLeaderTankId().value_or("");
        // With neither an argument nor a leader the card is still returned, only not filled.
        if (!ship.empty()) icon->setTankInstanceId(ship);
        return icon;
    }};
const DevOpener devOpener{"OfficerTankIconUi", {.arguments = {{"shipId", DevOpener::Kind::Text, true}}}};

}  // namespace

OfficerTankIconUi::OfficerTankIconUi() : BaseUi(uiPath("officer", "OfficerTankIconUi")) {}

void OfficerTankIconUi::setTankInstanceId(const std::string& shipId) {
    auto& tanks = Tank::instance();
    const nlohmann::json* ship = tanks.getTankById(shipId);
    if (!ship) {
        engine::log("OfficerTankIconUi: the ship ", shipId, " is not held");
        return;
    }
    const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
    // A ship without a quality counts as 1, which gives the frame qualityBg10_1.png.
    const int quality = tanks.getQualityByInstanceId(shipId).value_or(1);
    loadTextureForSprite(field<engine::Sprite>("spriteBg"),
                         "ccs/UiImages/qualityBg2/qualityBg10_" + std::to_string(quality) + ".png");
    loadTextureForSprite(field<engine::Sprite>("spriteTank"), Tank::getTankMImage(type));
    loadTextureForSprite(field<engine::Sprite>("spriteTankType"), Tank::getTankTypeImage(type));
    // The country is read from the configuration of the type, not from the held ship; without one
    // it counts as 1 and the picture is country_1.png.
    const long long country = engine::wholeOr(engine::member(tankCfg::get(type), "country"), 1, "country");
    loadTextureForSprite(field<engine::Sprite>("spriteCountry"),
                         "ccs/BigImages/challenge/country_" + std::to_string(country) + ".png");
    setStringForLabel("labelName", tanks.getTankNameWithChange(shipId));
    setStringForLabel("labelDesc",
                      getlocal("officer_lv", {engine::wholeOr(engine::member(*ship, "level"), 1, "level")}));
}
