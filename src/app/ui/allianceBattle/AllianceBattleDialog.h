#pragma once
// The alliance battle's home screen: the phase with its countdown (or the phase text), the enemy alliance
// once the pairing is known, the reward strip of one won fight, and one action button whose title and
// effect follow the phase (sign up, look for the pairing, enter the fight screen). Beside it the reward
// browser, the battle's ranking, the own fleet line-up and the help text with the week's schedule.
//
// Everything comes from the `AllianceBattle` model, which the replies of "alliancebattle.abattleinfo" and
// "alliancebattle.signup" fill. The screen fetches the state when it opens, when the countdown reaches 0
// and on a tap while matching.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceBattleDialog : public BaseDialog {
  public:
    AllianceBattleDialog();

    void rewardSelectButtonClick();
    void rankingButtonClick();
    void adjustmentButtonClick();
    void attackButtonClick();
    void helpButtonClick();

    void fastTick(double dt) override;

    int pState() const { return pState_; }
    // The help text: the entry conditions and the schedule of every window in local time.
    static std::string helpText();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void requestInfo();
    void showAttackButton(const std::string& key, bool enabled);
    void showReward();

    int pState_ = -1;
    std::string pEnemyName_;
    nlohmann::json lastBaoming_;
};
