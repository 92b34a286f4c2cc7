/*
 * Fills the four labels of a ranking row from a JSON array, whose places are counted from 1 and
 * are not in screen order.
 */
#include "app/ui/countryBattle/CountryBattleRankCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, CountryBattleRankCellUi, nlohmann::json);
static const DevOpener devOpener{
    "CountryBattleRankCellUi",
    {.arguments = {{"row", DevOpener::Kind::Json}}, .sample = R"([3,"Kestrel",48200,0,56])"}};

CountryBattleRankCellUi::CountryBattleRankCellUi(nlohmann::json row)
    : BaseListViewCellUi(uiPath("worldNpc", "WorldNpcRankLabelCellUi")), row_(std::move(row)) {}

void CountryBattleRankCellUi::bindLocalString() {
    // The sample row [3,"Kestrel",48200,0,56] gives 3, Kestrel, 56 and then the shortened 48200.
    // Place 4, the own flag, is not shown, and a score that is not a number counts as 0.
    setStringForLabel("rankingLabel1", engine::valueText(listAt(row_, 1)));
    setStringForLabel("rankingLabel2", engine::valueText(listAt(row_, 2)));
    setStringForLabel("rankingLabel3", engine::valueText(listAt(row_, 5)));
    setStringForLabel("rankingLabel4", utilsNumTranslateThousand(engine::numberOr(listAt(row_, 3), 0)));
}
