/*
 * Feeds three skill tiles from one ship and opens the upgrade dialog on a tap. Both paths ask
 * shownShip, so the ship that is displayed and the one that is upgraded follow the same rule.
 */
#include "app/ui/camp/CampTankSkillUi.h"

#include <nlohmann/json.hpp>

#include "app/dev/DevOpener.h"
#include "app/models/CampModels.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampSkillUpgradeDialog.h"
#include "app/ui/camp/CampTankSkillCellUi.h"

REGISTER_CLASS(BaseUi, CampTankSkillUi, std::string, int);
static const DevOpener devOpener{
    "CampTankSkillUi",
    {.arguments = {{"tankId", DevOpener::Kind::Text}, {"position", DevOpener::Kind::Number}},
     .sample = "2001,1"}};

namespace {
// Gives the field name of a tile in the layout; index 2 becomes "skill2_CampTankSkillCellUi".
std::string tileName(int index) {
    return "skill" + std::to_string(index) + "_CampTankSkillCellUi";
}
}  // namespace

CampTankSkillUi::CampTankSkillUi(std::string tankId, int positionIndex)
    : BaseUi(uiPath("camp", "CampTankSkillUi")), tankId_(std::move(tankId)), positionIndex_(positionIndex) {}

void CampTankSkillUi::bindUiEvent() {
    // index is captured by value, so each tile opens its own skill.
    for (int index = 1; index <= kSkills; ++index)
        if (auto* tile = dynamic_cast<CampTankSkillCellUi*>(findField(tileName(index))))
            tile->setCallback([this, index] { openSkill(index); });
}

std::optional<std::string> CampTankSkillUi::shownShip() const {
    // A ship at the position wins over tankId_, so the tiles follow a swap on the line-up. An id
    // without a ship record gives no ship at all.
    const std::string atPosition = CampModels(false).shipAt(positionIndex_);
    const std::string& ship = atPosition.empty() ? tankId_ : atPosition;
    if (ship.empty() || !Tank::instance().getTankById(ship)) return std::nullopt;
    return ship;
}

void CampTankSkillUi::fastTick(double) {
    const std::optional<std::string> ship = shownShip();
    const nlohmann::json* record = ship ? Tank::instance().getTankById(*ship) : nullptr;
    for (int index = 1; index <= kSkills; ++index) {
        auto* tile = dynamic_cast<CampTankSkillCellUi*>(findField(tileName(index)));
        if (!tile) continue;
        const std::string id = record ? CampModels::skillOf(*record, index) : std::string();
        // An empty id is passed as none, which clears a skill the tile showed before.
        tile->setSkillId(id.empty() ? std::nullopt : std::optional(id));
    }
}

void CampTankSkillUi::openSkill(int skillIndex) {
    // The ship is looked up at the tap, not when the tiles were bound.
    if (const std::optional<std::string> ship = shownShip())
        BaseUi::make<CampSkillUpgradeDialog>(*ship, skillIndex)->show();
}
