/*
 * Draws the card of one scheme, either for an owned instance or, when no `pid` is given, for the
 * scheme alone. The fixed parts (frame, name, icon, attributes) are filled once in `bindUiNode`.
 * The plate is checked again on each tick, since an owned instance can change its ship while the
 * card is on screen.
 */
#include "app/ui/painting/PaintingUnitCell.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paintingCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingShow.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

REGISTER_CLASS(BaseUi, PaintingUnitCell, std::string, std::optional<std::string>, std::optional<bool>);
static const DevOpener devOpener{"PaintingUnitCell",
                                 {.arguments = {{"schemeId", DevOpener::Kind::Text},
                                                {"pid", DevOpener::Kind::Text, true},
                                                {"card", DevOpener::Kind::Flag, true}},
                                  .sample = "1010001,61001"}};

PaintingUnitCell::PaintingUnitCell(std::string schemeId, std::optional<std::string> pid,
                                   std::optional<bool> remoulded)
    : BaseListViewCellUi(uiPath("painting", "PaintingUnitCell")),
      schemeId_(std::move(schemeId)),
      pid_(pid.value_or("")),
      remoulded_(remoulded.value_or(false)) {
    FLEET_HANDLERS(PaintingUnitCell, btnPaintingPicClick);
}

void PaintingUnitCell::bindUiNode() {
    loadTextureForImage(field<engine::ImageView>("imgQualityBg"),
                        paintingData::qualityFrame(paintingData::quality(schemeId_)));
    setStringForLabel("txtName", paintingData::name(schemeId_));
    if (auto* icon = field<engine::Sprite>("spPaintingPic")) {
        // The scale is read before the texture is loaded and set again afterwards, so the icon
        // keeps the scale it had, whatever the new picture does to the sprite.
        const double scale = icon->scaleX();
        loadTextureForSprite(icon, Painting::getPaintingIconById(schemeId_).first);
        icon->setScale(scale);
    }
    // The remould's values are passed on only for a remoulded card; a null pointer asks for the
    // attributes without them.
    const nlohmann::json& values = engine::member(paintingData::row(schemeId_), "remouldValue");
    setStringForLabel(
        "txtProperty",
        paintingData::joined(paintingData::attributes(schemeId_, remoulded_ ? &values : nullptr), "\n"));
    showPlate();
}

void PaintingUnitCell::fastTick(double) {
    showPlate();
}

void PaintingUnitCell::showPlate() {
    auto* plate = findField("imgTxtBg");
    if (pid_.empty()) {
        // The value is the constant "fits", so the plate of a scheme that is not owned is filled
        // once and then left alone.
        onValueChange("plate", "fits", [&] {
            setShown(plate, true);
            setLocalStringForLabel("txtEquipTip", "painting_fitFor");
            setStringForLabel("txtShipName", paintingData::shipName(schemeId_));
        });
        return;
    }
    const std::string wearer = paintingData::wearerOf(pid_);
    // The wearer itself is the watched value: moving the instance from one ship to another changes
    // the name, and taking it off gives an empty wearer, which hides the plate.
    onValueChange("plate", wearer, [&] {
        setShown(plate, !wearer.empty());
        setLocalStringForLabel("txtEquipTip", "painting_equippedOn");
        if (!wearer.empty()) setStringForLabel("txtShipName", Tank::instance().getTankNameWithChange(wearer));
    });
}

void PaintingUnitCell::btnPaintingPicClick() {
    BaseUi::make<PaintingShow>(nlohmann::json{{"pcid", schemeId_}, {"type", PaintingShow::kInfo}})->show();
}
