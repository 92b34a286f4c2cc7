/*
 * Fills one row of a damage ranking from its place and an entry array, once, when the texts are
 * bound.
 */
#include "app/ui/alliance/AllianceBossRankCellUi.h"

#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AllianceBossRankCellUi, int, nlohmann::json);
// This sample shows place 1, "Captain Harbour" and 182000 damage; the third value, 48, is not read
// by the cell.
static const DevOpener devOpener{
    "AllianceBossRankCellUi",
    {.arguments = {{"place", DevOpener::Kind::Number}, {"entry", DevOpener::Kind::Json}},
     .sample = R"(1,["Captain Harbour",182000,48])"}};

AllianceBossRankCellUi::AllianceBossRankCellUi(int place, nlohmann::json entry)
    : BaseListViewCellUi(uiPath("alliance", "AllianceBossRankCellUi")),
      place_(place),
      entry_(std::move(entry)) {}

void AllianceBossRankCellUi::bindLocalString() {
    setStringForLabel("labelInfo1", std::to_string(place_));
    setStringForLabel("labelInfo2", engine::valueText(listAt(entry_, 1)));
    // A damage that is not a number leaves the label blank, while a real 0 is still formatted.
    const auto damage = engine::numberOf(listAt(entry_, 2));
    setStringForLabel("labelInfo3", damage ? utilsNumTranslateThousand(*damage) : std::string());
}
