#include "app/ui/camp/CampSkillUpgradeLeftCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "app/ui/camp/CampSkillUpgradeDialog.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, CampSkillUpgradeLeftCellUi);
// The tile of a skill slot of a ship, as the skill upgrade dialog writes it.
static const DevOpener devOpener{
    "CampSkillUpgradeLeftCellUi",
    {.arguments = {{"tankId", DevOpener::Kind::Text}, {"skillIndex", DevOpener::Kind::Number}},
     .sample = "2001,1",
     .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
         auto tile = BaseUi::make<CampSkillUpgradeLeftCellUi>();
         CampSkillUpgradeDialog::writeTile(
             *tile, engine::textOr(listAt(args, 1)),
             static_cast<int>(engine::wholeOr(listAt(args, 2), 1, "skillIndex")));
         return tile;
     }}};
