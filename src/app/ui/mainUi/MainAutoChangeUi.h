#pragma once
// The standard main screen's column of timed shortcuts, from the top: the award centre (always), the
// world boss (from `showadvance` seconds before its start, with a countdown until it starts), the
// next-day gift (kept hidden), the camp battle (while a window runs, or from 600 s before one) and the
// peak war (likewise). Every frame the shown entries are stacked from the column's top without gaps; an
// entry that has started shows no timer and takes 30 less room. A time-limited entry pulses from the
// moment it appears.
//
// A column made with a type other than 0 never shows the camp-battle and peak-war entries.

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class MainAutoChangeUi : public BaseUi {
  public:
    static constexpr double kStartedOffset = 30;
    static constexpr double kBackingStretch = 1.5;
    static constexpr const char* kBackingPicture = "ccs/BigImages/commonMisc/labelBg.png";
    static constexpr int kWorldBossReward = 16;
    // Type 0 (none) considers every entry.
    explicit MainAutoChangeUi(std::optional<int> type = std::nullopt);

    void fastTick(double dt) override;
    // The column walk.
    void updateChangeIcon();

    void sysRewardButtonClick();
    void worldBossButtonClick();
    void tomorrowButtonClick();
    void contestButtonClick();
    void peakButtonClick();

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void labelWithBacking(const std::string& label, const std::string& text);
    // Shows the panel at the column's x and the walk's y, starting the pulse when it was hidden.
    void showEntry(const std::string& panel, const std::string& button, bool pulse);
    void hideEntry(const std::string& panel, const std::string& button);
    void setTimer(const std::string& label, const std::string* text);
    void updateSystemRewards();

    int type_;
    engine::Vec2 anchor_;
    double y_ = 0;
    bool rewardPlaced_ = false;
};
