/*
 * Shows one lucky-rank holder by picking values out of a list by position. Both the rank and the
 * gems are written as text, and the kind decides how the name is found.
 */
#include "app/ui/arena/ArenaLuckyRankCellUi1.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "app/ui/arena/ArenaShips.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ArenaLuckyRankCellUi1, int, nlohmann::json);
static const DevOpener devOpener{
    "ArenaLuckyRankCellUi1",
    {.arguments = {{"index", DevOpener::Kind::Number}, {"holder", DevOpener::Kind::Json}},
     .sample = R"(1,[{"user":{"nickname":"Kestrel","level":56}},1,500,12])"}};

namespace {
constexpr int kNpc = 2;
}  // namespace

ArenaLuckyRankCellUi1::ArenaLuckyRankCellUi1(int index, nlohmann::json holder)
    : BaseListViewCellUi(uiPath("arena", "ArenaLuckyRankCellUi1")),
      index_(index),
      holder_(std::move(holder)) {}

void ArenaLuckyRankCellUi1::bindUiNode() {
    engine::log("ArenaLuckyRankCellUi1: holder ", index_);
    // listAt counts from 1. A holder is [who, kind, gems, rank], so the sample above shows rank
    // 12, 500 gems and the name Kestrel.
    setStringForLabel("rankNumLabel", engine::valueText(listAt(holder_, 4)));
    setStringForLabel("diamondlLabel", engine::valueText(listAt(holder_, 3)));
    // For kind 2 this value is a computer rival's number; otherwise it is an object with the
    // nickname under `user`.
    const nlohmann::json& who = listAt(holder_, 1);
    const bool npc = engine::numberOr(listAt(holder_, 2), 0) == kNpc;
    if (auto* name = field<engine::Label>("rankNameLabel")) name->setFontName(getFont(1));
    setStringForLabel("rankNameLabel",
                      npc ? arena::npcName(engine::wholeOr(who, 0, "lucky holder"))
                          : engine::textOr(engine::member(engine::member(who, "user"), "nickname")));
}
