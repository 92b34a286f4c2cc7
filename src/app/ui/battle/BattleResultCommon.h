#pragma once
// What the battle win and lose dialogs share: the whole-second button debounce on the wall clock, the stock
// gold-mine taunt, the experience bar, the unlock-guide rows of a level-up and the reading of the
// tutorial's state.

#include <optional>
#include <string>

namespace engine {
class ProgressTimer;
}

namespace BattleResultCommon {

// Accepts a press only when the wall clock's whole second differs by at least 1 from the last accepted
// press, or from the gate's making; an accepted press becomes the last.
class ClickGate {
  public:
    ClickGate();
    bool accept();
    long long lastClickTime() const { return lastClickTime_; }

  private:
    long long lastClickTime_;
};

// "GoldMine_UserSay" followed by the taunt's number.
std::string tauntText(long long number);

// Where the experience bar starts and ends, in per cent (0 to 100), for a fight that brought `gainedExp`:
// the bar's length is `exp` of the `levelCfg` row after the player's level (the last row at the top);
// a length of 0 shows the bar full. At or above the top level the bar is full at once.
struct ExpBarRun {
    double from = 100;
    double to = 100;
    bool runs = false;
};
ExpBarRun expBarRun(double gainedExp);
inline constexpr double kExpBarSeconds = 1;
// Shows the run on the bar: at `from` now, then evenly to `to` over a second, owned by the bar.
void fillExpBar(engine::ProgressTimer* bar, double gainedExp);

// The unlock-guide row of `level`: its guide, and whether its condition holds (the level-19 row: the
// first three pieces of part `partsRobId` held and its fourth not; the level-10 row: the switch
// "foreverActivity" on; any other row: always).
struct UnlockGuide {
    long long guide = 0;
    bool start = false;
};
std::optional<UnlockGuide> unlockGuideFor(long long level);
inline constexpr long long kRobbingGuideLevel = 19;
inline constexpr long long kActivityGuideLevel = 10;

// The compulsory tutorial is pending: the player's `tutorial` at most the last compulsory guide.
bool compulsoryGuidePending();
// The player's level and experience now.
long long playerLevel();
double playerExp();

}  // namespace BattleResultCommon
