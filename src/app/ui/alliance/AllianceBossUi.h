#pragma once
// The page of one alliance boss: the boss floating over the sea with its hit-point bar, the player's
// attack (one per member and boss), the lock while the alliance's level is below the boss's, the rewards
// of an attack and of the kill, and the attack, fleet and ranking buttons. Refused attacks toast why.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"

class AllianceBossUi : public BaseUi {
  public:
    static constexpr double kFloatHeight = 12;
    static constexpr double kFloatSeconds = 2.5;
    static constexpr double kBarScale = 4;
    static constexpr int kBarFontSize = 25;
    static constexpr double kRewardScale = 0.8;

    // `pAttackState` beside the lock, which is minus the unlock level.
    static constexpr int kMayAttack = 0;
    static constexpr int kAttacked = 1;
    static constexpr int kNoSlots = 2;

    AllianceBossUi(int index, nlohmann::json bossInfo);

    static std::string badgeKey(int place) {
        return "REDPOINT_ALLIANCE_BOSS_CHALLENGE" + std::to_string(place);
    }
    // The hit points as the bar's percentage and its one-decimal label.
    static double hpPercent(const nlohmann::json& boss);
    static std::string hpText(const nlohmann::json& boss);

    void attakButtonClick();
    void campButtonClick();
    void rankButtonClick();

    int pAttackState() const { return pAttackState_; }
    const nlohmann::json& boss() const;

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void showBoss(const std::string& key);
    void showBar();
    void showRewards(const char* panelName, const std::string& rewards);

    int _index;
    nlohmann::json bossInfo_;
    int pSelectId_;
    int pAttackState_ = kMayAttack;
};
