/*
 * Shows one rival row in one of two modes, fight or view. The constructor reads the entry and
 * settles the rank to show, shownOf turns the rival into display texts, and bindUiNode fills the
 * labels and hides the controls that do not apply. A countdown row has no buttons, and its time
 * label gets its text from tick.
 */
#include "app/ui/arena/ArenaRankCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/arenaNpcCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/network/base.h"
#include "app/ui/arena/ArenaListViewCellUi.h"
#include "app/ui/arena/ArenaShips.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, ArenaRankCellUi, int, int, nlohmann::json);
static const DevOpener devOpener{
    "ArenaRankCellUi",
    {.arguments = {{"mode", DevOpener::Kind::Number},
                   {"row", DevOpener::Kind::Number},
                   {"rival", DevOpener::Kind::Json}},
     .sample =
         R"(1,1,[{"user":{"nickname":"Kestrel","level":56,"pic":3,"mygname":"Coral Reef"},"troops":[{"tank":{"id":"10100","lv":50,"clv":6,"pos":1}},{"tank":{"id":"30100","lv":48,"clv":2,"pos":2}}]},1,42000,231])"}};

// A computer rival has no guild and gets the `none` text, with level 0 if arenaNpcCfg lists none.
// A player with an empty guild name gets the same text.
ArenaRankCellUi::Shown ArenaRankCellUi::shownOf(const ArenaRival& rival) {
    if (rival.kind == ArenaRival::kNpc)
        return {arena::npcName(rival.npcNumber()), arenaNpcCfg::level(rival.npcNumber()).value_or(0),
                getlocal("none")};
    const std::string guild = engine::textOr(engine::member(engine::member(rival.who, "user"), "mygname"));
    return {rival.nickname(), rival.level(), guild.empty() ? getlocal("none") : guild};
}

ArenaRankCellUi::ArenaRankCellUi(int mode, int rowNumber, nlohmann::json entry)
    : BaseListViewCellUi(uiPath("arena", "ArenaRankCellUi")), mode_(mode), rowNumber_(rowNumber) {
    // An unreadable entry is logged and the row goes on with a default rival, so the list keeps
    // its row count.
    if (auto rival = ArenaRival::from(entry))
        rival_ = *rival;
    else
        engine::log("ArenaRankCellUi: row ", rowNumber, " has no readable entry");
    // In fight mode the rank comes from the entry, otherwise from the row's place: a rival ranked
    // 231 in row 1 shows 231 in the first case and 1 in the second.
    rank_ = mode_ == kFight ? rival_.rank : rowNumber_;
    FLEET_HANDLERS(ArenaRankCellUi, actionButtonClick);
}

void ArenaRankCellUi::bindUiNode() {
    const Shown shown = shownOf(rival_);
    setStringForLabel("nameLabel", shown.name);
    setStringForLabel("levelTitleLabel", "Lv:" + std::to_string(shown.level));
    setStringForLabel("allianceTitleLabel", getlocal("rank_alliance") + ":" + shown.alliance);
    setStringForLabel("rewardTitleLabel", getlocal("arena_reward", {rival_.score}));
    setStringForLabel("rankTitleLabel", getlocal("arena_rank") + ":" + std::to_string(rank_));
    if (mode_ == kFight) {
        setLocalStringForButton("actionButton", "arena_fight");
        setShown(field("checkButton"), false);
    } else {
        setLocalStringForButton("checkButton", "arena_view");
        setShown(field("actionButton"), false);
    }
    // Comes after the mode's choice, because it has to hide whichever button that left visible.
    if (isCountdownRow()) {
        setShown(field("actionButton"), false);
        setShown(field("checkButton"), false);
    } else {
        setShown(field("timeLabel"), false);
    }
}

void ArenaRankCellUi::tick(double) {
    if (!isCountdownRow()) return;
    // Uses the ladder row's calculation, so both countdowns reach zero at the same moment.
    const auto left = ArenaListViewCellUi::secondsToReset(static_cast<double>(base().serverTime));
    setStringForLabel("timeLabel",
                      getlocal("arena_getRewardCountDown") + "\n" + formatSecond(static_cast<double>(left)));
}

void ArenaRankCellUi::actionButtonClick() {
    if (mode_ == kFight) {
        // In this mode rank_ is the rival's own rank, which the attack needs. The second argument
        // is null here, whereas the ladder row passes the rival's kind.
        AttackController::instance().attackArenaRank(rank_, nullptr);
        return;
    }
    CommonDialogTool::tips(getlocal("unopened"));
}
