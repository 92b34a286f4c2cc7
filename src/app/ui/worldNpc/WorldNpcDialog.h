#pragma once
// The world boss screen: the fight window's countdown or state, the kill reward, the ranking-reward chest,
// the side panel with the boss's skill (open at start), the challenge that opens the fight screen during
// the window, the automatic attack, the lineup, the ranking and the world-boss reward waiting at the
// server. It asks for the boss's state and for a waiting reward when it opens, and redraws the window
// each second.

#include <memory>
#include <string>

#include "app/ui/worldNpc/WorldNpcScreen.h"

class ListView;

class WorldNpcDialog : public WorldNpcScreen {
  public:
    static constexpr const char* kBadgeKey = "TipsWorldBossRedPoint";
    static constexpr double kRewardCenterGap = 40;

    WorldNpcDialog();

    void tick(double dt) override;

    void dekaronButtonClick();
    void rewardExplainButtonClick();
    void rewardCenterButtonClick();

    // A world-boss reward waits at the server (the last check said so).
    bool rewardWaiting() const { return rewardWaiting_; }

  protected:
    void init() override;
    void refresh() override;

  private:
    void showPhase();
    void placeRewardCenter();
    void checkReward();
    void collectReward();

    std::shared_ptr<ListView> killReward_;
    bool rewardWaiting_ = false;
};
