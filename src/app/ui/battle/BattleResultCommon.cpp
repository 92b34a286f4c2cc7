/*
 * Supplies the lookups and arithmetic that fight-result dialogs share: a click gate, the span an
 * experience bar travels, and the test whether a level's unlock guide may begin. Player figures
 * and config rows are read afresh at each call. fillExpBar takes its span from expBarRun and
 * leaves a per-frame callback on the bar, which then carries its own progress until it unschedules
 * itself.
 */
#include "app/ui/battle/BattleResultCommon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/models/PartPiece.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/ProgressTimer.h"

namespace BattleResultCommon {

namespace {
long long wholeSecondNow() {
    return static_cast<long long>(std::floor(getMS()));
}

constexpr long long kTopLevelFallback = 100;
constexpr int kGuidePieces = 4;

long long topLevel() {
    return engine::wholeOf(gameCfg::get("maxPlayerLevel"), "maxPlayerLevel").value_or(kTopLevelFallback);
}

double clampPercent(double percent) {
    // NaN compares false with both bounds, so std::clamp would hand it back unchanged.
    if (std::isnan(percent)) return 0;
    return std::clamp(percent, 0.0, 100.0);
}

// The first three pieces of the robbing guide's part held, the fourth not.
bool robbingGuideFits() {
    const auto part = engine::textOf(engine::member(userLeaderCfg::get("deployGameLead"), "partsRobId"));
    if (!part) return false;
    const auto& pieces =
        engine::member(partsCfg::row(engine::wholeOrTextOf(*part, "partsRobId").value_or(0)), "pieces");
    const auto& held = engine::member(engine::member(PartPiece::instance().getPartPiece(), *part), "c");
    for (int i = 0; i < kGuidePieces; ++i) {
        const auto pieceId = engine::textOf(listAt(pieces, i + 1));
        const double count = pieceId ? engine::numberOr(engine::member(held, *pieceId), 0) : 0;
        // Counts of 2, 1, 1, 0 pass and 1, 1, 1, 1 fail. A piece without an id counts as 0, which
        // fails in the first three places and passes in the fourth.
        if (i < kGuidePieces - 1 ? count < 1 : count != 0) return false;
    }
    return true;
}
}  // namespace

ClickGate::ClickGate() : lastClickTime_(wholeSecondNow()) {}

bool ClickGate::accept() {
    const long long now = wholeSecondNow();
    // Whole seconds are compared, so a press at 10.9 is stored as 10 and one at 11.0 already
    // passes.
    if (now - lastClickTime_ < 1) return false;
    lastClickTime_ = now;
    return true;
}

std::string tauntText(long long number) {
    return getlocal("GoldMine_UserSay" + std::to_string(number));
}

long long playerLevel() {
    return Player::instance().level();
}

double playerExp() {
    return Player::instance().exp();
}

ExpBarRun expBarRun(double gainedExp) {
    const long long level = playerLevel();
    const double exp = playerExp();
    const long long row = std::min(level + 1, levelCfg::rowCount());
    const double size = engine::numberOr(engine::member(levelCfg::rowClamped(row), "exp"), 0);
    ExpBarRun run;
    // Written as a negation so that NaN is caught as well as 0 and negatives, before size is
    // divided by.
    if (!(size > 0)) return run;
    // With 30 experience now, 50 gained and a length of 200, the start is -10 and is clamped to 0,
    // while the end is 15.
    run.from = clampPercent((exp - gainedExp) * 100 / size);
    if (level >= topLevel()) {
        run.from = 100;
        return run;
    }
    run.to = clampPercent(exp * 100 / size);
    run.runs = true;
    return run;
}

void fillExpBar(engine::ProgressTimer* bar, double gainedExp) {
    if (!bar) return;
    const ExpBarRun run = expBarRun(gainedExp);
    bar->setPercentage(run.runs ? run.from : run.to);
    if (!run.runs) return;
    auto elapsed = std::make_shared<double>(0);
    // The id is shared because the callback needs it to unschedule itself, yet it is known only
    // once scheduleUpdate has returned.
    auto id = std::make_shared<engine::Scheduler::TimerId>(0);
    *id = bar->scheduleUpdate([bar, run, elapsed, id](double dt) {
        *elapsed += dt;
        // The cap makes a long last frame land exactly on the end value.
        const double part = std::min(*elapsed / kExpBarSeconds, 1.0);
        bar->setPercentage(run.from + (run.to - run.from) * part);
        if (part >= 1) bar->unschedule(*id);
    });
}

std::optional<UnlockGuide> unlockGuideFor(long long level) {
    const auto guide = userLeaderCfg::unlockGuideForLevel(level);
    if (!guide) return std::nullopt;
    bool start = true;
    if (level == kRobbingGuideLevel) start = robbingGuideFits();
    if (level == kActivityGuideLevel)
        start = engine::numberOr(SwitchRecord::instance().get("foreverActivity"), 0) == 1;
    return UnlockGuide{*guide, start};
}

bool compulsoryGuidePending() {
    return Player::instance().tutorial().inCompulsoryGuide();
}

}  // namespace BattleResultCommon
