#pragma once
// The world boss's fight screen, over the world boss screen: the boss with its hit points and name, the
// time left in the window, the two buffs for sale, the attack with its cool-down and the gem price of
// ending it, and the controls it shares with the world boss screen (side panel closed at start). The
// attack controller finds it by its class name to close it before a killing attack's battle.

#include <string>

#include "app/ui/worldNpc/WorldNpcScreen.h"

namespace engine {
struct Reply;
}

class WorldNpcWaitDialog : public WorldNpcScreen {
  public:
    // The attack's battle starts this long after the reply.
    static constexpr double kAttackDelay = 0.5;

    WorldNpcWaitDialog();

    void tick(double dt) override;

    void attButtonClick();
    void buff1ButtonClick();
    void buff2ButtonClick();
    void bossHpButtonClick();
    void infoButtonClick();

  protected:
    void init() override;
    void refresh() override;

  private:
    void showTimes();
    void showBuffs();
    void buyBuff(int slot);
    void offerSpeedUp(long long secondsLeft);
    void attack();
    // Redraws from a reply that has refilled the record, while the screen is still open.
    void refreshFrom(const engine::Reply& reply);
};
