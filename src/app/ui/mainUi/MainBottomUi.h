#pragma once
// The standard main screen's strip of harbour buildings along the bottom: a horizontally scrolling row
// whose buildings open the features (the expedition hub, the country battle, the arena, the command
// centre, the shipyard, the alliance, ship parts, the fleet camp and storage). Each building shows its
// caption; the level-locked ones show a padlock and the level that opens them, yet a tap always goes
// through (the feature's own screen refuses what it must). A decorative ship carries a speech bubble that
// comes back at an interval set by the player's level at construction.

#include <map>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/models/FeatureGate.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

class MainBottomUi : public BaseUi {
  public:
    // The seven buildings with a press highlight, in the order of their list.
    static constexpr const char* kMainButtons[] = {
        "longMarchButton", "countryBattleButton", "arenaButton", "commandCenterButton",
        "paperButton",     "allianceButton",      "partsButton"};
    // The narrow-display scale of the strip.
    static constexpr double kNarrowScale = 750.0 / 850.0;
    // The strip's offset on a display at least as wide as the design.
    static constexpr double kWideOffset = -20;
    static constexpr double kBubbleShown = 5;
    static constexpr long long kWeekSeconds = 604800;

    MainBottomUi();

    // The camp battle's entry gate: a level of 0 closes it, and so does a "funCountry" switch that is not
    // 1; the strip lets an absent switch pass, the shortcut column does not.
    static Gate countryBattleGate(bool absentSwitchIsOn);

    void scrollToLeft();
    void scrollToCenter();
    void scrollToRight();
    // Stops the strip from being dragged, for good.
    void setDisAbled();

    // Whether the country battle counts as open: a window of the camp battle runs now, or the server's
    // camp battle has not started yet, or the week's last window is over.
    static bool checkCounterIsOpen();
    // Asked before a building's handler runs: always true, so a padlock informs and never blocks.
    bool checkLevelUnlock(const std::string& name) const { return true; }
    // A building's press: with no state (touch began) its highlight shows; state 2 (ended) runs its
    // handler, then 2 and 3 (cancelled) hide the highlight.
    void setMainTouchButtonListener(const std::string& name, std::optional<int> state);

    // The seconds between two showings of the bubble, fixed at construction.
    double bubbleInterval() const { return bubbleInterval_; }

    void longMarchButtonTouchClick();
    void countryBattleButtonTouchClick();
    void arenaButtonTouchClick();
    void commandCenterButtonTouchClick();
    void paperButtonTouchClick();
    void allianceButtonTouchClick();
    void partsButtonTouchClick();
    void campButtonTouchClick();
    void storageButtonTouchClick();
    void allianceInitSuccessCallBack();

    void tick(double dt) override;
    void onEnter() override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    struct LockRow {
        const char* key;
        const char* caption;
        const char* padlock;
        const char* text;
        const char* levelKey;
    };
    static const LockRow kLockRows[];

    engine::Label* makeCaption(const std::string& plate, const std::string& key);
    void showLock(const LockRow& row, bool unlocked, double needLevel);
    void hideLock(const char* padlock, const char* text);
    void startBubble();
    engine::ScrollView* scroll() const;

    // The captions the lock display recolours, by the names of their fields (`arenalable`, ...).
    std::map<std::string, engine::Label*, std::less<>> captions_;
    double bubbleInterval_ = 10;
};
