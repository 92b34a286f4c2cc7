/*
 * Fills the four labels of one ranking row from its place and its entry list. The texts are
 * written in `bindLocalString` alone, with no per-frame update, so a row keeps the values it was
 * built with.
 */
#include "app/ui/alliance/AllianceRankLabelCellUi.h"

#include <string>

#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AllianceRankLabelCellUi, int, nlohmann::json);
static const DevOpener devOpener{
    "AllianceRankLabelCellUi",
    {.arguments = {{"place", DevOpener::Kind::Number}, {"entry", DevOpener::Kind::Json}},
     .sample = R"(1,["Captain Harbour",182000,48])"}};

AllianceRankLabelCellUi::AllianceRankLabelCellUi(int place, nlohmann::json entry)
    : BaseListViewCellUi(uiPath("alliance", "AllianceRankLabelCellUi")),
      place_(place),
      entry_(std::move(entry)) {}

void AllianceRankLabelCellUi::bindLocalString() {
    setStringForLabel("rankingLabel1", std::to_string(place_));
    setStringForLabel("rankingLabel2", engine::valueText(listAt(entry_, 1)));
    // Label numbers do not follow entry positions: label 3 takes item 3, the level, and label 4
    // takes item 2, the damage. The sample row reads 1, Captain Harbour, 48, 182000.
    setStringForLabel("rankingLabel3", engine::valueText(listAt(entry_, 3)));
    setStringForLabel("rankingLabel4", engine::valueText(listAt(entry_, 2)));
}
