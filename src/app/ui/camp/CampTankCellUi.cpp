/*
 * Each tick looks the stored instance id up again among the player's ships and shows either that
 * ship's picture or the hint, so the cell follows a ship gained or lost without being told. Taps
 * go straight to the callback given at construction.
 */
#include "app/ui/camp/CampTankCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Tank.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, CampTankCellUi, std::optional<std::string>);

static const DevOpener devOpener{"CampTankCellUi",
                                 {.arguments = {{"shipInstanceId", DevOpener::Kind::Text, true}}}};

CampTankCellUi::CampTankCellUi(std::optional<std::string> shipInstanceId, std::function<void()> callback)
    : BaseListViewCellUi(uiPath("camp", "CampPositionCellUi")),
      tankId_(shipInstanceId.value_or("")),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(CampTankCellUi, positionButtonClick);
}

void CampTankCellUi::fastTick(double) {
    auto* picture = field<engine::Sprite>("tankSprite");
    auto* hint = field("addLabel");
    if (!picture || !hint) return;
    // An empty id and an id that is not held both end as null here and show the hint.
    const nlohmann::json* ship = tankId_.empty() ? nullptr : Tank::instance().getTankById(tankId_);
    picture->setVisible(ship != nullptr);
    hint->setVisible(ship == nullptr);
    if (!ship) return;
    const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
    // Keyed on the type and not the instance id, since the picture and the name depend on the type
    // alone.
    onValueChange("type", type, [&] {
        loadTextureForSprite(picture, Tank::getTankMImage(type));
        setStringForButton("positionButton", getlocal("tank" + type));
    });
}

void CampTankCellUi::positionButtonClick() {
    if (callback_) callback_();
}
