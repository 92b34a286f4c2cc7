/*
 * Shows one line-up position as a card, either with its ship or as an empty place. `setPosInfo`
 * comes first, as the position decides which row marker an empty card gets; `setShipInfo` or
 * `setShipInfoCopy` then fills it through `showShip`. The sprite "imgPos" serves both as the row
 * marker and as the ship's picture, so each change between the two has to set its texture and
 * place again. `shipId_` holds a value just while a ship is shown.
 */
#include "app/ui/camp/CampShipArrayUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "app/models/Tank.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampShipArrayUi);
// A line-up position with the account's ship on it, as the line-up exchange board shows it.
static const DevOpener devOpener{
    "CampShipArrayUi",
    {.arguments = {{"position", DevOpener::Kind::Number}},
     .sample = "1",
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         const int position = static_cast<int>(engine::wholeOr(listAt(args, 1), 1, "position"));
         auto card = BaseUi::make<CampShipArrayUi>();
         card->setPosInfo(position);
         card->setShipInfo(listAt(Formation::instance().getFormationData(), position));
         return card;
     }}};

namespace {}  // namespace

CampShipArrayUi::CampShipArrayUi() : BaseUi(uiPath("camp", "CampShipArrayUi")) {}

std::string CampShipArrayUi::rearRowMarker() {
    return "languageRes/" + getPlatLanguage() + "/common/camp_img_hou.png";
}

// Remembers the layout's own place of the sprite before a ship's picture can move it.
void CampShipArrayUi::bindUiNode() {
    if (auto* marker = field("imgPos")) markerHome_ = marker->position();
}

// Clears the ship id and brings back the marker, but leaves the labels and icons alone until a
// record is set. Called after `setShipInfo`, it would take the ship's picture away.
void CampShipArrayUi::setPosInfo(int positionIndex) {
    positionIndex_ = positionIndex;
    showEmpty();
}

void CampShipArrayUi::setShipInfo(const nlohmann::json& positionRecord) {
    showShip(positionRecord);
}

// Does the same as `setShipInfo`, and shows the extra icon just when the record led to a ship.
void CampShipArrayUi::setShipInfoCopy(const nlohmann::json& positionRecord) {
    setShown(field("spIcon_Copy"), showShip(positionRecord));
}

// Hides the picture of a selected ship and shows it again afterwards; on an empty card the row
// marker stays as it is.
void CampShipArrayUi::setSelect(bool selected) {
    if (shipId_) setShown(field("imgPos"), !selected);
}

// Returns whether a ship was found. A record without an id and an id unknown to the model are
// treated alike, as an empty position; the record is kept in both cases.
bool CampShipArrayUi::showShip(const nlohmann::json& positionRecord) {
    shipData_ = positionRecord;
    const std::string id = engine::valueText(engine::member(positionRecord, "id"));
    const nlohmann::json* ship = id.empty() ? nullptr : Tank::instance().getTankById(id);
    if (!ship) {
        for (const char* name : {"spTypeIcon", "imgLineUp", "imgLineDown"})
            setShown(field(name), false);
        setShown(field("spIcon"), true);
        showEmpty();
        setStringForLabel("lbLevel", "");
        setStringForLabel("lbName", "");
        return false;
    }
    shipId_ = id;
    const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
    for (const char* name : {"spTypeIcon", "imgLineUp", "imgLineDown"})
        setShown(field(name), true);
    setShown(field("spIcon"), false);
    loadTextureForSprite(field<engine::Sprite>("spTypeIcon"), Tank::getTankTypeImage(type));
    if (auto* picture = field<engine::Sprite>("imgPos")) {
        loadTextureForSprite(picture, Tank::getTankFImage(type));
        // Starts from the layout's place each time, so a shift made for an earlier ship's picture
        // does not carry over to this one.
        picture->setPosition(markerHome_);
        Tank::setTankFImagePos(*picture, type);
    }
    setStringForLabel("lbLevel",
                      "Lv" + std::to_string(engine::wholeOr(engine::member(*ship, "level"), 0, "level")));
    if (auto* name = field<engine::Label>("lbName")) {
        name->setString(Tank::instance().getTankNameWithChange(id));
        const engine::Color3B colour =
            getQualityColor(Tank::instance().getQualityByInstanceId(id).value_or(1));
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    return true;
}

void CampShipArrayUi::showEmpty() {
    shipId_.reset();
    auto* marker = field<engine::Sprite>("imgPos");
    if (!marker) return;
    // Positions up to `kLastFrontPosition` get the front marker, later ones the rear marker in the
    // current language.
    loadTextureForSprite(
        marker, positionIndex_ <= kLastFrontPosition ? std::string(kFrontRowMarker) : rearRowMarker());
    // The sprite may still be shifted for a ship or hidden by `setSelect`, so both its place and
    // its visibility are restored.
    marker->setPosition(markerHome_);
    marker->setVisible(true);
}
