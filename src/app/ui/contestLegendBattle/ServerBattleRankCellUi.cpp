/*
 * Fills one ranking row from a positional JSON record: the constructor keeps the record, and
 * bindLocalString writes its places 1, 2, 3 and 6 into the layout.
 */
#include "app/ui/contestLegendBattle/ServerBattleRankCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, ServerBattleRankCellUi, nlohmann::json, int);
static const DevOpener devOpener{
    "ServerBattleRankCellUi",
    {.arguments = {{"row", DevOpener::Kind::Json}, {"ranking", DevOpener::Kind::Number}},
     .sample = R"([1,"Tidebreaker",2480000,0,3,2],1)"}};

ServerBattleRankCellUi::ServerBattleRankCellUi(nlohmann::json row, int)
    : BaseListViewCellUi(uiPath("contestLegendBattle", "ServerBattleRankCellUi")), row_(std::move(row)) {}

// Places count from 1, so the sample row [1,"Tidebreaker",2480000,0,3,2] gives rank 1, the name,
// score 2480000 and the icon of camp 2. A score that is no number counts as 0.
void ServerBattleRankCellUi::bindLocalString() {
    setStringForLabel("txtRank", engine::valueText(listAt(row_, 1)));
    loadTextureForSprite(field<engine::Sprite>("spCampIcon"),
                         Player::instance().getCampIcon(listAt(row_, 6)));
    setStringForLabel("txtName", engine::valueText(listAt(row_, 2)));
    setStringForLabel("txtWinNum", utilsNumTranslateThousand(engine::numberOr(listAt(row_, 3), 0)));
}
