/*
 * Draws a ship icon whose content is picked by showType_. For types 1 and 2, fastTick reads the
 * models again each frame and writes the nodes; setArenaData and setArenaNoData write them once
 * and switch to type 3, which fastTick leaves alone. The paint mark is the exception:
 * setTankInstanceId sets it, outside the per-frame draws. Setting an id doesn't change the show
 * type, so the owner has to call setShowType as well.
 */
#include "app/ui/camp/CampTankIconUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/CampModels.h"
#include "app/models/Formation.h"
#include "app/models/OtherFormation.h"
#include "app/models/OtherPainting.h"
#include "app/models/OtherTank.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampTankIconUi);

namespace {

// Looks the id up among the viewed player's ships or the player's own. The result can be null, so
// both callers test it before reading the record.
const nlohmann::json* shipOf(const std::string& id, bool other) {
    return other ? OtherTank::instance().getTankById(id) : Tank::instance().getTankById(id);
}

}  // namespace

CampTankIconUi::CampTankIconUi() : BaseListViewCellUi(uiPath("camp", "CampTankIconUi")) {
    FLEET_HANDLERS(CampTankIconUi, mainButtonClick);
}

// These marks start hidden. The selection frame then changes through setSelected alone, and the
// paint mark through setTankInstanceId alone.
void CampTankIconUi::bindUiNode() {
    setShown(field("selectedImage"), false);
    setShown(field("spPaintIcon"), false);
    setShown(field("EquippedSprite"), false);
}

void CampTankIconUi::mainButtonClick() {
    if (callback_) callback_();
}

void CampTankIconUi::setSelected(bool selected) {
    setShown(field("selectedImage"), selected);
}

// Both values are stored before the first return, so drawShipInstance can show the ship even in a
// layout without the paint mark. As the mark isn't redrawn per frame, a changed scheme reaches it
// with the next call.
void CampTankIconUi::setTankInstanceId(const std::string& shipInstanceId, bool isOtherTank) {
    tankInstanceId_ = shipInstanceId;
    isOtherTank_ = isOtherTank;
    auto* mark = field<engine::Sprite>("spPaintIcon");
    if (!mark) return;
    const nlohmann::json* ship = shipOf(shipInstanceId, isOtherTank);
    const std::string type = ship ? engine::valueText(engine::member(*ship, "tanktype")) : std::string();
    // The order of the tests matters: for an unknown ship, type is empty and the config table is
    // not asked for it. A paintingswitch other than 1 hides the mark.
    if (!ship || tankCfg::number(type, "paintingswitch") != 1) {
        mark->setVisible(false);
        return;
    }
    const std::string painting = CampModels::paintingOf(*ship);
    // A paintable ship shows a mark either way: the placeholder picture without a scheme, or the
    // scheme's icon from the model that matches the ship's owner.
    if (painting.empty())
        loadTextureForSprite(mark, kNoPaintingIcon);
    else
        loadTextureForSprite(mark, isOtherTank ? OtherPainting::instance().getPaintingIcon(painting)
                                               : Painting::instance().getPaintingIcon(painting));
    mark->setVisible(true);
}

void CampTankIconUi::setArenaData(const std::string& shipType, long long level, int quality) {
    // Leaving types 1 and 2 first keeps fastTick from overwriting the nodes set below. mainButton
    // is hidden here and no code in this class shows it again, so the icon stays without taps even
    // if the show type changes later.
    showType_ = kFixed;
    for (const char* name : {"EquippedSprite", "mainButton", "AppointmentCaptain"})
        setShown(field(name), false);
    for (const char* name : {"tankSprite", "tankTypeSprite", "levelLabel"})
        setShown(field(name), true);
    showPicture("tankSprite", Tank::getTankMImage(shipType));
    showPicture("tankTypeSprite", Tank::getTankTypeImage(shipType));
    showQuality(quality);
    setStringForLabel("levelLabel", getlocal("battle_level", {level}));
}

// Hides the picture, badge and level that setArenaData shows, so the same icon can go from empty
// to filled and back between calls.
void CampTankIconUi::setArenaNoData() {
    showType_ = kFixed;
    for (const char* name :
         {"EquippedSprite", "AppointmentCaptain", "tankSprite", "tankTypeSprite", "levelLabel", "mainButton"})
        setShown(field(name), false);
    showQuality(1);
}

// The initial value 0 matches neither branch, so nothing is drawn until a show type is set.
void CampTankIconUi::fastTick(double) {
    if (showType_ == kShipType)
        drawShipType();
    else if (showType_ == kShipInstance)
        drawShipInstance();
}

void CampTankIconUi::drawShipType() {
    // Without an id the nodes keep what they last showed.
    if (tankId_.empty()) return;
    showPicture("tankSprite", Tank::getTankMImage(tankId_));
    showPicture("tankTypeSprite", Tank::getTankTypeImage(tankId_));
    // A count of 0 hides the mark, and one ship of the type is enough to show it. Level and
    // flagship mark belong to a single ship, not to a type, so both are hidden below.
    setShown(field("EquippedSprite"), Tank::instance().getCountByTankInfoId(tankId_) > 0);
    setShown(field("levelLabel"), false);
    setShown(field("AppointmentCaptain"), false);
}

void CampTankIconUi::drawShipInstance() {
    // If the ship is not found, the picture, badge, frame and level text stay as they were, while
    // the visibility of the marks below is still updated.
    if (const nlohmann::json* ship = shipOf(tankInstanceId_, isOtherTank_)) {
        const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
        const std::string painting = CampModels::paintingOf(*ship);
        std::string picture = Tank::getTankMImage(type);
        // A scheme's picture replaces the type's picture, but the class badge still comes from the
        // type.
        if (!painting.empty())
            picture = isOtherTank_ ? OtherPainting::instance().getTankMImage(painting)
                                   : Painting::instance().getTankMImage(painting);
        showPicture("tankSprite", picture);
        showPicture("tankTypeSprite", Tank::getTankTypeImage(type));
        const auto quality = isOtherTank_ ? OtherTank::instance().getQualityByInstanceId(tankInstanceId_)
                                          : Tank::instance().getQualityByInstanceId(tankInstanceId_);
        // Without a known quality the frame keeps its last look.
        if (quality) showQuality(*quality);
        setStringForLabel("levelLabel",
                          "Lv" + std::to_string(engine::wholeOr(engine::member(*ship, "level"), 0, "level")));
    }
    setShown(field("levelLabel"), true);
    setShown(field("EquippedSprite"), false);
    const auto leader =
        isOtherTank_ ? OtherFormation::instance().getLeaderTankId() : Formation::instance().getLeaderTankId();
    // The empty test keeps the flagship mark off when no ship is set and the formation has no
    // leader either, since two empty ids would compare equal.
    setShown(field("AppointmentCaptain"), !tankInstanceId_.empty() && leader == tankInstanceId_);
}

void CampTankIconUi::showPicture(const char* name, const std::string& picture) {
    auto* sprite = field<engine::Sprite>(name);
    if (!sprite) return;
    // The key contains the node's name, so the ship picture and the class badge are tracked apart.
    // The lambda holds picture by reference and must therefore run before this method returns.
    onValueChange(std::string("picture ") + name, picture,
                  [sprite, &picture] { loadTextureForSprite(sprite, picture); });
}

void CampTankIconUi::showQuality(int quality) {
    auto* frame = field("qualityBgSprite");
    onValueChange("quality", quality, [frame, quality] { setSpriteByQuality(frame, quality, kFrameStyle); });
}
