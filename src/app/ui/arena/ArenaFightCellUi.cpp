/*
 * Draws one rival of the older arena list. The cell keeps only its action type and row number and
 * looks the rival up in the `Arena` model when it is bound, so the number must still point at the
 * intended entry by then. The displayed name and level come through `ArenaRankCellUi::shownOf`,
 * while rank and score are taken from the rival itself.
 */
#include "app/ui/arena/ArenaFightCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "app/models/Arena.h"
#include "app/ui/arena/ArenaRankCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, ArenaFightCellUi, int, int);
static const DevOpener devOpener{
    "ArenaFightCellUi",
    {.arguments = {{"action", DevOpener::Kind::Number}, {"row", DevOpener::Kind::Number}}, .sample = "1,1"}};

namespace {

const char* actionTitle(int actionType) {
    switch (actionType) {
        case ArenaFightCellUi::cellActionTypeFight:
            return "arena_fight";
        case ArenaFightCellUi::cellActionTypeFightBack:
            return "arena_fightBack";
        case ArenaFightCellUi::cellActionTypeView:
            return "arena_view";
        // An unknown action has no title; the null makes `bindUiNode` leave the button's text as
        // the layout has it.
        default:
            return nullptr;
    }
}

}  // namespace

ArenaFightCellUi::ArenaFightCellUi(int actionType, int rowNumber)
    : BaseListViewCellUi(uiPath("arena", "ArenaFightCellUi")),
      actionType_(actionType),
      rowNumber_(rowNumber) {}

void ArenaFightCellUi::bindUiNode() {
    const nlohmann::json& entry =
        listAt(engine::member(Arena::instance().getArenaJinjilist(), "list"), rowNumber_);
    const auto rival = ArenaRival::from(entry);
    // This check must come before the labels, which dereference the rival. On a missing entry the
    // row is logged and its labels keep their layout texts.
    if (!rival) {
        engine::log("ArenaFightCellUi: the rival list has no entry ", rowNumber_);
        return;
    }
    const auto shown = ArenaRankCellUi::shownOf(*rival);
    setStringForLabel("nameText", shown.name);
    setStringForLabel("levelText", "Lv" + std::to_string(shown.level));
    setStringForLabel("rankText", std::to_string(rival->rank));
    setStringForLabel("scoreText", getlocal("arena_reward", {rival->score}));
    if (const char* title = actionTitle(actionType_)) setLocalStringForButton("actionButton", title);
}
