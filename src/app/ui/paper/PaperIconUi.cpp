/*
 * Draws one card from either of two sources: a blueprint id, drawn when it is set, or an owned
 * ship's id, drawn when set and again on each tick. Each setter clears the other's id, and
 * `fastTick` draws only while an owned ship's id is held. Ship pictures from both sources go
 * through `showPicture`, which hands them to `onValueChange` under a key for each sprite, so the
 * frequent redraw need not load the same picture again.
 */
#include "app/ui/paper/PaperIconUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/CampModels.h"
#include "app/models/Formation.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

REGISTER_CLASS(BaseUi, PaperIconUi);

PaperIconUi::PaperIconUi() : BaseUi(uiPath("paper", "PaperIconUi")) {
    FLEET_HANDLERS(PaperIconUi, mainButtonClick);
}

// `setPaperId` runs this too, so a card that showed an owned ship before loses its level badge,
// lineup mark and portrait when it turns to a blueprint.
void PaperIconUi::setIconType(int iconType) {
    if (iconType != kShipLook && iconType != kBlueprintLook) {
        engine::log("ship icon: look ", iconType, " is not drawn; the ship look stands");
        iconType = kShipLook;
    }
    iconType_ = iconType;
    for (const char* name : {"tankLineupImage", "paintIconSprite", "jiaBiaoNode"})
        setShown(findField(name), false);
    setShown(findField("tankDrawingImage"), iconType_ == kBlueprintLook);
}

void PaperIconUi::setPaperId(const std::string& paperId) {
    paperId_ = paperId;
    // Without this the next tick would draw the former owned ship over the blueprint.
    tankInstanceId_.clear();
    setIconType(iconType_);
    const nlohmann::json& paper = paperCfg::get(paperId);
    const std::string ship = engine::valueText(engine::member(paper, "tankId"));
    const auto quality = engine::wholeOr(engine::member(paper, "quality"), 1, "quality");
    setSpriteByQuality(findField("qualityBgSprite"), static_cast<int>(quality));
    setShown(findField("tankSprite"), !ship.empty());
    setShown(findField("tankTypeSprite"), !ship.empty());
    // The quality frame is already set by now, so an unknown id keeps a frame; returning here
    // avoids asking for pictures of an empty ship id.
    if (ship.empty()) {
        engine::log("ship icon: no blueprint ", paperId);
        return;
    }
    showPicture("tankSprite", Tank::getTankMImage(ship));
    showPicture("tankTypeSprite", Tank::getTankTypeImage(ship));
}

void PaperIconUi::showBlueprintShip(const std::string& paperId) {
    setIconType(kShipLook);
    setPaperId(paperId);
}

void PaperIconUi::setTankInstanceId(const std::string& tankInstanceId) {
    tankInstanceId_ = tankInstanceId;
    paperId_.clear();
    // Hides the blueprint mark but leaves `iconType_` as it was, so a later `setPaperId` brings
    // the chosen look back.
    setShown(findField("tankDrawingImage"), false);
    drawOwnedShip();
}

void PaperIconUi::fastTick(double) {
    if (!tankInstanceId_.empty()) drawOwnedShip();
}

void PaperIconUi::drawOwnedShip() {
    // The ship is looked up afresh on each draw and the pointer is not kept, because the model's
    // data can change between ticks.
    const nlohmann::json* ship = Tank::instance().getTankById(tankInstanceId_);
    for (const char* name : {"tankSprite", "tankTypeSprite", "jiaBiaoNode"})
        setShown(findField(name), ship != nullptr);
    // The id is kept when the model lacks the ship, so the card fills in on a later tick if the
    // ship appears there.
    if (!ship) {
        setShown(findField("tankLineupImage"), false);
        setShown(findField("paintIconSprite"), false);
        return;
    }
    const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
    const std::string painting = CampModels::paintingOf(*ship);
    showPicture("tankSprite",
                painting.empty() ? Tank::getTankMImage(type) : Painting::instance().getTankMImage(painting));
    showPicture("tankTypeSprite", Tank::getTankTypeImage(type));
    // A ship whose quality the model cannot tell gets the frame of quality 1.
    const int quality = Tank::instance().getQualityByInstanceId(tankInstanceId_).value_or(1);
    auto* frame = findField("qualityBgSprite");
    onValueChange("quality", quality, [frame, quality] { setSpriteByQuality(frame, quality); });
    const long long level = engine::wholeOr(engine::member(*ship, "level"), 0, "level");
    onValueChange("level", level,
                  [this, level] { setStringForLabel("lbLevel", "Lv" + std::to_string(level)); });

    // A position of -1 means the ship is not on the lineup; 0 or above shows the mark.
    const bool onLineup = Formation::instance().getPositionIndex(tankInstanceId_) != -1;
    auto* lineup = field<engine::ImageView>("tankLineupImage");
    setShown(lineup, onLineup);
    // The language is the watched value, as the mark's picture contains text: it is loaded for the
    // first language seen and again if the language changes while the mark shows.
    if (onLineup)
        onValueChange("lineup", getPlatLanguage(), [lineup] {
            loadTextureForImage(lineup,
                                "languageRes/" + getPlatLanguage() + "/common/common_img_yishangzhen.png");
        });

    // The type decides whether the portrait shows at all; the scheme worn then decides which one,
    // with `kNoPaintingIcon` standing in when `painting` is empty.
    const bool paints = tankCfg::number(type, "paintingswitch") == 1;
    setShown(findField("paintIconSprite"), paints);
    if (paints)
        showPicture("paintIconSprite", painting.empty() ? std::string(kNoPaintingIcon)
                                                        : Painting::instance().getPaintingIcon(painting));
}

void PaperIconUi::showPicture(const char* name, const std::string& picture) {
    auto* sprite = field<engine::Sprite>(name);
    if (!sprite) return;
    // The sprite's name is part of the key, so the ship, type and portrait pictures are tracked
    // apart. The lambda holds `picture` by reference and so must run before this call returns; it
    // cannot be stored for later.
    onValueChange(std::string("picture ") + name, picture,
                  [sprite, &picture] { loadTextureForSprite(sprite, picture); });
}

void PaperIconUi::mainButtonClick() {
    if (callback_) callback_();
}
