/*
 * Writes the two values of a lucky-rank pair into the row's labels; the row index is used only for
 * the log.
 */
#include "app/ui/arena/ArenaLuckyRankCellUi2.h"

#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, ArenaLuckyRankCellUi2, int, nlohmann::json);
static const DevOpener devOpener{
    "ArenaLuckyRankCellUi2",
    {.arguments = {{"index", DevOpener::Kind::Number}, {"pair", DevOpener::Kind::Json}},
     .sample = "1,[8,500]"}};

ArenaLuckyRankCellUi2::ArenaLuckyRankCellUi2(int index, nlohmann::json pair)
    : BaseListViewCellUi(uiPath("arena", "ArenaLuckyRankCellUi2")), index_(index), pair_(std::move(pair)) {}

void ArenaLuckyRankCellUi2::bindUiNode() {
    engine::log("ArenaLuckyRankCellUi2: rank ", index_);
    // Positions count from 1, so the sample pair [8,500] puts 8 in the rank label and 500 in the
    // gem label.
    setStringForLabel("rankNumLabel", engine::valueText(listAt(pair_, 1)));
    setStringForLabel("diamondlLabel", engine::valueText(listAt(pair_, 2)));
}
